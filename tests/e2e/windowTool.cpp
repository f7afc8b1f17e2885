// Helper of the end-to-end test of the window, run under Xvfb by window.sh:
//   windowTool expect HEADLESS.png SHOT.ppm          the window shows the headless screen (title row aside)
//   windowTool expect HEADLESS.png SHOT.ppm X0 Y0 X1 Y1   ... within that screen box only
//   windowTool read SHOT.ppm ROW COL COUNT           the text of COUNT cells from (ROW, COL), and
//                                                    on a second line the colour of each
//   windowTool shows SHOT.ppm ROW COL TEXT           the cells from (ROW, COL) show TEXT, in any colours
//   windowTool differ A.ppm B.ppm                    the two screenshots differ
//   windowTool close WINDOW                          asks the window to close, as a window manager does
//   windowTool icon WINDOW                           the window carries the game's compiled-in icon
//   windowTool manager grant|refuse                  runs as a window manager that grants or refuses
//                                                    full screen (and does nothing else) until killed
#include <cstdio>
#include <cstdlib>
#include <string>

#include "png/pngFile.h"
#include "display/font.h"
#include "windowPicture.h"
#include "x11Close.h"
#include "x11KeyGrab.h"
#include "x11Icon.h"
#include "x11Manager.h"

namespace {

// The title line (text row 4) changes colour all the time; its band is left out of whole screens.
constexpr ScreenBox titleBand{0, 40, screenWidthPx - 1, 57};

int expect(const char* headlessPath, const char* shotPath, const ScreenBox* box) {
  const auto headless = png::readIndexedPng(headlessPath);
  Shot shot;
  if (!headless || headless->widthPx != screenWidthPx || !readPpm(shotPath, shot)) {
    std::fprintf(stderr, "windowTool: cannot read %s or %s\n", headlessPath, shotPath);
    return 2;
  }
  Framebuffer pixels{};
  std::copy(headless->indices.begin(), headless->indices.end(), pixels.begin());
  WindowPicture picture(shot);
  picture.draw(pixels, ScreenBox{});
  const std::vector<std::size_t> compared = box ? picture.onlyInside(*box) : picture.awayFrom(titleBand);
  const long differing = picture.differing(shot, compared);
  std::printf("%ld of %d pixels differ from the headless screen\n", differing, shot.widthPx * shot.heightPx);
  return differing == 0 ? 0 : 1;
}

// One text cell as the window shows it: the character and its colour (0 for a blank cell), or
// '?' when no character of the font in any colour gives the pixels seen.
struct Cell {
  char character = '?';
  int colour = 0;
  bool read = false;
};

void putGlyph(Framebuffer& pixels, ScreenBox box, char character, int colour) {
  const std::uint8_t* rows = glyphRows(static_cast<unsigned char>(character));
  for (int y = 0; y < glyphHeightPx; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool ink = (rows[y] >> (7 - x)) & 1;
      pixels[static_cast<std::size_t>(box.y0 + y) * screenWidthPx + box.x0 + x] =
          static_cast<std::uint8_t>(ink ? colour : 0);
    }
  }
}

// Which of `characters` (each tried in the colours 1..15) the window shows in the cell at (row,
// column); nothing matching gives '?'.
Cell readCell(const Shot& shot, WindowPicture& picture, Framebuffer& pixels, int row, int column,
              const std::string& characters) {
  const int x0 = (column - 1) * 8, y0 = (row - 1) * glyphHeightPx;
  const ScreenBox box{x0, y0, x0 + 7, y0 + glyphHeightPx - 1};
  const std::vector<std::size_t> inside = picture.onlyInside(box);
  for (const char character : characters) {
    for (int colour = 1; colour <= 15; ++colour) {
      putGlyph(pixels, box, character, colour);
      picture.draw(pixels, box);
      if (picture.differing(shot, inside) == 0) return Cell{character, character == ' ' ? 0 : colour, true};
      if (character == ' ') break;  // a blank cell looks the same in every colour
    }
  }
  return Cell{};
}

// Reads `count` cells from (row, column), each as one of `characters(cell index)`; prints the
// text and the colours. Gives 0 when every cell was read.
template <typename Choices>
int readCells(const char* shotPath, int row, int column, int count, Choices characters) {
  Shot shot;
  if (!readPpm(shotPath, shot) || row < 1 || row > 25 || column < 1 || count < 1 || column + count - 1 > 80) {
    std::fprintf(stderr, "windowTool: cannot read %s, or no such cells\n", shotPath);
    return 2;
  }
  WindowPicture picture(shot);
  Framebuffer pixels{};
  std::string text, colours;
  bool allRead = true;
  for (int i = 0; i < count && allRead; ++i) {
    const Cell cell = readCell(shot, picture, pixels, row, column + i, characters(i));
    text += cell.character;
    colours += (colours.empty() ? "" : " ") + std::to_string(cell.colour);
    allRead = cell.read;
  }
  std::printf("%s\n%s\n", text.c_str(), colours.c_str());
  return allRead ? 0 : 1;
}

int read(const char* shotPath, int row, int column, int count) {
  std::string printable;
  for (char c = ' '; c <= '~'; ++c) printable += c;
  return readCells(shotPath, row, column, count, [&](int) { return printable; });
}

// Quick check that the cells show `text`: each cell is tried against its own character only.
int shows(const char* shotPath, int row, int column, const std::string& text) {
  return readCells(shotPath, row, column, static_cast<int>(text.size()),
                   [&](int i) { return std::string(1, text[static_cast<std::size_t>(i)]); });
}

int differ(const char* first, const char* second) {
  Shot a, b;
  if (!readPpm(first, a) || !readPpm(second, b)) return 2;
  return a.rgb != b.rgb ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "expect" && argc == 4) return expect(argv[2], argv[3], nullptr);
  if (command == "expect" && argc == 8) {
    const ScreenBox box{std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7])};
    if (box.x0 < 0 || box.y0 < 0 || box.x1 >= screenWidthPx || box.y1 >= screenHeightPx || box.x0 > box.x1 ||
        box.y0 > box.y1) {
      std::fprintf(stderr, "windowTool: the box lies outside the screen\n");
      return 2;
    }
    return expect(argv[2], argv[3], &box);
  }
  if (command == "read" && argc == 6) return read(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
  if (command == "shows" && argc == 6) return shows(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argv[5]);
  if (command == "differ" && argc == 4) return differ(argv[2], argv[3]);
  if (command == "close" && argc == 3) return askToClose(argv[2]);
  if (command == "grab-insert" && argc == 2) return grabInsertAsAScreenReader();
  if (command == "icon" && argc == 3) return compareWindowIcon(argv[2]);
  if (command == "manager" && argc == 3 && std::string(argv[2]) == "grant") return runWindowManager(FullScreenAnswer::Grant);
  if (command == "manager" && argc == 3 && std::string(argv[2]) == "refuse") return runWindowManager(FullScreenAnswer::Refuse);
  std::fprintf(stderr,
               "usage: windowTool expect HEADLESS.png SHOT.ppm [X0 Y0 X1 Y1] | read SHOT.ppm ROW COL COUNT"
               " | shows SHOT.ppm ROW COL TEXT | differ A B | close WINDOW | icon WINDOW | manager grant|refuse"
               " | grab-insert\n");
  return 2;
}
