/*
 * Makes every icon file in memory, then either writes each one or compares it with its counterpart
 * on disk. Both entry points walk the list that iconFiles() builds, so an entry added there is
 * written and checked alike. All entries come from one ball cut out of the start-up screen. Their
 * paths are relative, and the entry points put the root in front. A file that fails is logged and
 * the loop goes on, so one run names all the failures.
 */
#include "iconFiles.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "ballIcon.h"
#include "platform/sdl/windowIcon.h"
#include "rgbaPng.h"

namespace {

constexpr std::array hicolorSides{16, 22, 24, 32, 48, 64, 128, 256};

// The page's icons: those its manifest names (192 and 512 for any use, 512 maskable) and the
// 180 pixel touch icon that Safari on iOS takes instead; its favicon is the 32 pixel hicolor one.
struct PageIcon {
  const char* name;
  int sidePx;
  IconFrame frame;
};
constexpr std::array pageIcons{PageIcon{"icon192.png", 192, plainIcon}, PageIcon{"icon512.png", 512, plainIcon},
                               PageIcon{"iconMaskable512.png", 512, maskableIcon},
                               PageIcon{"apple-touch-icon.png", 180, touchIcon}};

// One file to make: a PNG of `picture`, or else `text`.
struct IconFile {
  std::string path;
  // Decides the kind of file: when it is set, `text` is ignored both in writing and in comparing.
  std::optional<RgbaImage> picture;
  std::string text;
};

std::vector<IconFile> iconFiles() {
  // The program is run and the ball cut once, and every size is drawn from that same cut-out.
  const BallPicture ball = cutBall(startUpScreen(), iconBallLetter);
  const std::string hicolor = "dist/icons/hicolor/";
  std::vector<IconFile> files;
  for (const int side : hicolorSides) {
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    files.push_back({hicolor + size + "/apps/twelveballs.png", iconOfSide(ball, side), ""});
  }
  files.push_back({hicolor + "scalable/apps/twelveballs.svg", std::nullopt, iconSvg(ball)});
  for (const PageIcon& icon : pageIcons) {
    files.push_back({std::string("src/platform/web/page/icons/") + icon.name, iconOfSide(ball, icon.sidePx, icon.frame), ""});
  }
  // The side must be windowIconSidePx, because the generated array is declared with that side
  // squared as its length.
  files.push_back({"src/platform/sdl/windowIconPixels.cpp", std::nullopt,
                   windowIconSource(iconOfSide(ball, windowIconSidePx))});
  return files;
}

// `path` includes the root and is the one used; file.path does not.
bool writeFile(const std::string& path, const IconFile& file) {
  // Opening a file for writing does not create its directories. Existing ones are no error.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (file.picture) return writeRgbaPng(path, *file.picture);
  // Binary, so that line ends stay "\n" on every platform and the byte for byte comparison holds.
  std::ofstream out(path, std::ios::binary);
  out << file.text;
  return static_cast<bool>(out);
}

bool sameAsFile(const std::string& path, const IconFile& file) {
  if (file.picture) {
    const auto committed = readRgbaPng(path);
    // A file that cannot be read counts as different; otherwise both the sizes and the bytes must
    // match.
    return committed && *committed == *file.picture;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A missing file leaves `in` failed, so it is never taken for an empty text.
  return in && text.str() == file.text;
}

}  // namespace

bool writeIconFiles(const std::string& root, std::ostream& log) {
  bool written = true;
  for (const IconFile& file : iconFiles()) {
    if (writeFile(root + "/" + file.path, file)) continue;
    log << "ballIcon: cannot write " << file.path << "\n";
    written = false;
  }
  return written;
}

bool checkIconFiles(const std::string& root, std::ostream& log) {
  bool same = true;
  for (const IconFile& file : iconFiles()) {
    if (sameAsFile(root + "/" + file.path, file)) continue;
    log << "ballIcon: " << file.path << " is not the icon made from the start-up screen\n";
    same = false;
  }
  return same;
}
