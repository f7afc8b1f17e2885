// Drawing command strings of any bytes, parser and executor together on the display's
// framebuffer. The input is split at each zero byte into strings run one after another, so the
// pen carries over from one to the next as it does in the program. After each string:
// - the display drew exactly the pen's lines, cut to the screen: its framebuffer equals the
//   lines the parser gives, painted pixel by pixel where a pixel exists;
// - nothing but pixels changed: text cells, cursor and text colour are as before, checked once
//   the last string has run (a write past the framebuffer would land in the cells next to it, or
//   in ASan's red zone);
// - the pen is in range (colour 0..15, turn angle 0..360), and the display's pen is the parser's;
// - a string with no move command (M, U, D, L, R) draws nothing and leaves the pen where it was.
#include <algorithm>
#include <memory>
#include <vector>

#include "fuzzSupport.h"
#include "display/display.h"
#include "display/drawString.h"
#include "display/lineRaster.h"

namespace {

bool hasMoveCommand(std::string_view commands) {
  return std::any_of(commands.begin(), commands.end(), [](char c) {
    const char u = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return u == 'M' || u == 'U' || u == 'D' || u == 'L' || u == 'R';
  });
}

// The lines painted the plain way: every pixel of every line, in order, kept when it lies on the
// screen.
void paint(Framebuffer& pixels, const std::vector<PenLine>& lines) {
  for (const PenLine& line : lines) {
    raster::forEachLinePixel(line.x1, line.y1, line.x2, line.y2, screenWidthPx, screenHeightPx, [&](int x, int y) {
      if (x >= 0 && x < screenWidthPx && y >= 0 && y < screenHeightPx) {
        pixels[static_cast<std::size_t>(y) * screenWidthPx + static_cast<std::size_t>(x)] = line.colour;
      }
    });
  }
}

void runOne(Display& display, Framebuffer& expected, std::string_view commands) {
  const DrawState before = display.drawState();
  DrawState pen = before;
  std::vector<PenLine> lines;
  runDrawCommands(commands, pen, [&](const PenLine& line) { lines.push_back(line); });
  paint(expected, lines);

  display.runDrawString(commands);
  fuzzCheck(display.framebuffer() == expected, "the framebuffer is the pen's lines cut to the screen");
  fuzzCheck(display.drawState() == pen, "the display's pen is the parser's");
  fuzzCheck(pen.colour <= 15, "pen colour 0..15");
  fuzzCheck(pen.turnDegrees >= 0 && pen.turnDegrees <= 360, "turn angle 0..360");
  for (const PenLine& line : lines) fuzzCheck(line.colour <= 15, "line colour 0..15");
  if (!hasMoveCommand(commands)) {
    fuzzCheck(lines.empty(), "no move, no line");
    fuzzCheck(pen.penX == before.penX && pen.penY == before.penY, "no move, the pen stays");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto display = std::make_unique<Display>();
  // A text row to show that drawing leaves text cells alone (and that cells next to the
  // framebuffer hold something a stray write would change).
  display->writeText("cells");
  const ScreenSnapshot before = display->snapshot();
  auto expected = std::make_unique<Framebuffer>(display->framebuffer());
  std::string_view input(reinterpret_cast<const char*>(data), size);
  while (true) {
    const std::size_t end = input.find('\0');
    runOne(*display, *expected, input.substr(0, end));
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  // Drawing never writes a text cell, so a stray write would still show at the end.
  const ScreenSnapshot after = display->snapshot();
  fuzzCheck(after.cells == before.cells, "text cells unchanged by drawing");
  fuzzCheck(after.cursorRow == before.cursorRow && after.cursorColumn == before.cursorColumn &&
                after.textColour == before.textColour,
            "cursor and text colour unchanged by drawing");
  return 0;
}
