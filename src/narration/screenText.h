#pragma once
// The text a sighted player can read on the screen right now. The display's text grid keeps the
// character last written in each cell, even after a box or a clear of the play area has wiped
// its pixels; a cell counts here only while its pixels still show ink of the cell's colour.

#include <array>
#include <string>
#include <string_view>

#include "display/display.h"

struct ScreenText {
  // Row r (1..25) at rows[r - 1]: 80 characters, a blank for every cell that shows nothing.
  std::array<std::string, textRows> rows{};
  int cursorRow = 1;
  int cursorColumn = 1;
  bool typing = false;  // a line is being typed (the display's line input is open)

  ScreenText();
  // `length` characters of `row` from `column` (1-based); blanks beyond the screen.
  std::string text(int row, int column, int length) const;
};

// What `display` shows now.
ScreenText readScreen(const Display& display);

// `text` with its blanks at both ends removed and every run of blanks inside made one blank.
std::string collapsed(std::string_view text);
