// Text output: glyphs into 8x14 cells, the cursor, line ends and the scroll of the text area.
#include <algorithm>
#include <cstring>

#include "display/colourIndex.h"
#include "display/screen.h"
#include "display/font.h"

namespace {
constexpr int textAreaRows = 24;  // rows 1..24 scroll; row 25 never does
}

void Screen::setTextColour(float colour) { textColour_ = colourIndex(colour); }

void Screen::moveCursor(float row, float column) {
  cursorRow_ = std::clamp(roundHalfEven(row), 1, textRows);
  cursorColumn_ = std::clamp(roundHalfEven(column), 1, textColumns);
}

// A cell always lies wholly on the screen (25 rows of 14 pixels, 80 columns of 8), so its
// pixels are written a glyph row at a time without clipping; the screen counts as changed only
// when one of them differs.
void Screen::drawCell(int row, int column, unsigned char c, std::uint8_t colour) {
  cells_[static_cast<std::size_t>((row - 1) * textColumns + (column - 1))] = TextCell{c, colour};
  const std::uint8_t* rows = glyphRows(c);
  const std::uint64_t ink = std::uint64_t{0x0101010101010101u} * (colour & 15u);
  std::uint8_t* target = pixels_.data() + static_cast<std::size_t>((row - 1) * cellHeightPx) * screenWidthPx +
                         static_cast<std::size_t>((column - 1) * cellWidthPx);
  bool differs = false;
  for (int y = 0; y < cellHeightPx; ++y, target += screenWidthPx) {
    const std::uint64_t pixels = glyphRowMask(rows[y]) & ink;
    std::uint64_t before = 0;
    std::memcpy(&before, target, sizeof before);
    differs |= before != pixels;
    std::memcpy(target, &pixels, sizeof pixels);
  }
  if (differs) {
    const int left = (column - 1) * cellWidthPx;
    const int top = (row - 1) * cellHeightPx;
    markChanged(left, top, left + cellWidthPx - 1, top + cellHeightPx - 1);
  }
}

// The cursor may stand at column 81 after the last cell of a row was written; the next
// character then goes to column 1 of the next row first.
void Screen::writeCharacter(unsigned char c) {
  if (cursorColumn_ > textColumns) lineEnd();
  drawCell(cursorRow_, cursorColumn_, c, static_cast<std::uint8_t>(textColour_));
  ++cursorColumn_;
}

void Screen::writeText(std::string_view text) {
  for (const char c : text) writeCharacter(static_cast<unsigned char>(c));
}

void Screen::writeLine(std::string_view text) {
  writeText(text);
  lineEnd();
}

void Screen::lineEnd() {
  cursorColumn_ = 1;
  if (cursorRow_ >= textAreaRows) {
    scrollTextArea();
    cursorRow_ = textAreaRows;
  } else {
    ++cursorRow_;
  }
}

// Rows 2..24 move up one row, pixels and cells alike; row 24 is cleared, row 25 stays.
void Screen::scrollTextArea() {
  const std::size_t rowBytes = static_cast<std::size_t>(screenWidthPx) * cellHeightPx;
  const std::size_t areaBytes = rowBytes * textAreaRows;
  std::memmove(pixels_.data(), pixels_.data() + rowBytes, areaBytes - rowBytes);
  std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(areaBytes - rowBytes), pixels_.begin() + static_cast<std::ptrdiff_t>(areaBytes), 0);
  std::copy(cells_.begin() + textColumns, cells_.begin() + textColumns * textAreaRows, cells_.begin());
  std::fill(cells_.begin() + textColumns * (textAreaRows - 1), cells_.begin() + textColumns * textAreaRows, TextCell{});
  markChanged(0, 0, screenWidthPx - 1, textAreaRows * cellHeightPx - 1);
}

void Screen::writeNumber(float value) {
  writeText(numberText(value));
  writeText(" ");
}

void Screen::tabTo(float column) {
  const int target = std::clamp(roundHalfEven(column), 1, textColumns);
  if (cursorColumn_ > target) lineEnd();
  while (cursorColumn_ < target) writeCharacter(' ');
}
