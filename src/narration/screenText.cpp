#include "narration/screenText.h"

namespace {

// Whether some pixel of the cell carries the cell's colour: its character is still on screen.
bool showsInk(const Display& display, int row, int column, std::uint8_t colour) {
  const int x0 = (column - 1) * cellWidthPx, y0 = (row - 1) * cellHeightPx;
  for (int y = y0; y < y0 + cellHeightPx; ++y) {
    for (int x = x0; x < x0 + cellWidthPx; ++x) {
      if (display.pixel(x, y) == colour) return true;
    }
  }
  return false;
}

}  // namespace

ScreenText::ScreenText() { rows.fill(std::string(textColumns, ' ')); }

std::string ScreenText::text(int row, int column, int length) const {
  std::string found;
  for (int c = column; c < column + length; ++c) {
    const bool onScreen = row >= 1 && row <= textRows && c >= 1 && c <= textColumns;
    found += onScreen ? rows[row - 1][c - 1] : ' ';
  }
  return found;
}

ScreenText readScreen(const Display& display) {
  ScreenText screen;
  for (int row = 1; row <= textRows; ++row) {
    for (int column = 1; column <= textColumns; ++column) {
      const TextCell cell = display.cell(row, column);
      if (cell.character == ' ' || cell.colour == 0) continue;
      if (showsInk(display, row, column, cell.colour)) screen.rows[row - 1][column - 1] = static_cast<char>(cell.character);
    }
  }
  screen.cursorRow = display.cursorRow();
  screen.cursorColumn = display.cursorColumn();
  screen.typing = display.lineActive();
  return screen;
}

std::string collapsed(std::string_view text) {
  std::string result;
  bool blank = false;
  for (const char c : text) {
    if (c == ' ') {
      blank = !result.empty();
      continue;
    }
    if (blank) result += ' ';
    blank = false;
    result += c;
  }
  return result;
}
