/*
 * Keeps the pixels and text cells together with the bounds of what changed. Drawing widens those
 * bounds through markChanged, and takeChangedRect hands them over and empties them, so a change is
 * reported to one taker only. clearScreen and restore replace the contents wholesale and mark the
 * whole screen.
 */
#include "display/screen.h"

#include <algorithm>

Screen::Screen() { clearScreen(); }

void Screen::plot(int x, int y, std::uint8_t colour, PutMode mode) {
  if (x < 0 || y < 0 || x >= screenWidthPx || y >= screenHeightPx) return;
  std::uint8_t& target = pixels_[static_cast<std::size_t>(y) * screenWidthPx + static_cast<std::size_t>(x)];
  // The mask keeps the stored index within 0 to 15 in both modes.
  const std::uint8_t value = mode == PutMode::Xor ? static_cast<std::uint8_t>((target ^ colour) & 15) : static_cast<std::uint8_t>(colour & 15);
  if (value != target) {
    target = value;
    markChanged(x, y, x, y);
  }
}

void Screen::clearScreen() {
  pixels_.fill(0);
  cells_.fill(TextCell{});
  cursorRow_ = 1;
  cursorColumn_ = 1;
  const std::uint8_t penColour = draw_.colour;
  draw_ = DrawState{};
  draw_.colour = penColour;
  markAllChanged();
}

std::uint8_t Screen::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= screenWidthPx || y >= screenHeightPx) return 0;
  return pixels_[static_cast<std::size_t>(y) * screenWidthPx + static_cast<std::size_t>(x)];
}

TextCell Screen::cell(int row, int column) const {
  if (row < 1 || row > textRows || column < 1 || column > textColumns) return TextCell{};
  // Rows and columns count from 1: row 2, column 1 is index 80.
  return cells_[static_cast<std::size_t>((row - 1) * textColumns + (column - 1))];
}

std::string Screen::rowText(int row) const {
  std::string text;
  for (int column = 1; column <= textColumns; ++column) text += static_cast<char>(cell(row, column).character);
  return text;
}

PixelRect Screen::takeChangedRect() {
  const PixelRect changed = changedRight_ < changedLeft_ ? PixelRect{} :
      PixelRect{changedLeft_, changedTop_, changedRight_ - changedLeft_ + 1, changedBottom_ - changedTop_ + 1};
  // Inverted bounds stand for nothing changed; the next markChanged replaces them all, since its
  // min and max win against these extremes.
  changedLeft_ = screenWidthPx;
  changedTop_ = screenHeightPx;
  changedRight_ = -1;
  changedBottom_ = -1;
  return changed;
}

ScreenSnapshot Screen::snapshot() const {
  return ScreenSnapshot{pixels_, cells_, cursorRow_, cursorColumn_, textColour_, draw_};
}

void Screen::restore(const ScreenSnapshot& saved) {
  pixels_ = saved.pixels;
  cells_ = saved.cells;
  cursorRow_ = std::clamp(saved.cursorRow, 1, textRows);
  // Column 81 is allowed, unlike in moveCursor, because the cursor rests there after a full row is
  // written.
  cursorColumn_ = std::clamp(saved.cursorColumn, 1, textColumns + 1);
  textColour_ = saved.textColour & 15;
  draw_ = saved.draw;
  markAllChanged();
}

