// Helper of the end-to-end test of the window, run under Xvfb by window.sh:
//   windowTool expect HEADLESS.png SHOT.ppm   the window shows the headless screen (title row aside)
//   windowTool differ A.ppm B.ppm             the two screenshots differ
//   windowTool close WINDOW                   asks the window to close, as a window manager does
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/sharpScaler.h"
#include "png/pngFile.h"
#include "x11Close.h"

namespace {

struct Shot {
  int widthPx = 0;
  int heightPx = 0;
  std::vector<unsigned char> rgb;
};

// Reads a binary PPM (P6, maxval 255) as ImageMagick's import writes it.
bool readPpm(const char* path, Shot& shot) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> shot.widthPx >> shot.heightPx >> maxValue;
  in.get();
  if (!in || magic != "P6" || maxValue != 255 || shot.widthPx <= 0 || shot.heightPx <= 0) return false;
  shot.rgb.resize(static_cast<std::size_t>(shot.widthPx) * shot.heightPx * 3);
  in.read(reinterpret_cast<char*>(shot.rgb.data()), static_cast<std::streamsize>(shot.rgb.size()));
  return static_cast<bool>(in);
}

// The title line (text row 4) changes colour all the time; its band is left out.
constexpr int titleTopPx = 40;
constexpr int titleBottomPx = 57;

int expect(const char* headlessPath, const char* shotPath) {
  const auto headless = png::readIndexedPng(headlessPath);
  Shot shot;
  if (!headless || headless->widthPx != screenWidthPx || !readPpm(shotPath, shot)) {
    std::fprintf(stderr, "windowTool: cannot read %s or %s\n", headlessPath, shotPath);
    return 2;
  }
  Framebuffer pixels{};
  std::copy(headless->indices.begin(), headless->indices.end(), pixels.begin());
  SharpScaler scaler;
  scaler.configure(fitViewport(shot.widthPx, shot.heightPx, 1 << 14));
  std::vector<std::uint32_t> expected(static_cast<std::size_t>(shot.widthPx) * shot.heightPx, 0xFF000000u);
  scaler.render(pixels, PixelRect{0, 0, screenWidthPx, screenHeightPx}, expected.data(), shot.widthPx);
  const PixelRect area = scaler.viewport().area;
  long differing = 0;
  for (int y = 0; y < shot.heightPx; ++y) {
    const int screenY = (y - area.yPx) * screenHeightPx / std::max(1, area.heightPx);
    if (screenY >= titleTopPx - 1 && screenY <= titleBottomPx + 1) continue;
    for (int x = 0; x < shot.widthPx; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * shot.widthPx + x;
      const std::uint32_t want = expected[i];
      const int channels[3] = {static_cast<int>((want >> 16) & 0xFF), static_cast<int>((want >> 8) & 0xFF),
                               static_cast<int>(want & 0xFF)};
      for (int c = 0; c < 3; ++c) {
        if (std::abs(channels[c] - shot.rgb[i * 3 + c]) > 2) {
          ++differing;
          break;
        }
      }
    }
  }
  std::printf("%ld of %d pixels differ from the headless screen\n", differing, shot.widthPx * shot.heightPx);
  return differing == 0 ? 0 : 1;
}

int differ(const char* first, const char* second) {
  Shot a, b;
  if (!readPpm(first, a) || !readPpm(second, b)) return 2;
  return a.rgb != b.rgb ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "expect" && argc == 4) return expect(argv[2], argv[3]);
  if (command == "differ" && argc == 4) return differ(argv[2], argv[3]);
  if (command == "close" && argc == 3) return askToClose(argv[2]);
  std::fprintf(stderr, "usage: windowTool expect HEADLESS.png SHOT.ppm | differ A B | close WINDOW\n");
  return 2;
}
