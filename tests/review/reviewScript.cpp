#include "reviewScript.h"

#include <algorithm>

StartedGame::StartedGame() { h.settle(); }

bool playWeighing(Harness& h, const std::string& left, const std::string& right) {
  if (left.size() != right.size()) return false;
  h.pressF(1);
  h.settle();
  h.pressF(2);
  if (!h.runUntilInput() || h.waiting() != Engine::Waiting::Line) return false;
  h.answer(std::to_string(left.size()));
  for (char c : left + right) {
    if (h.waiting() != Engine::Waiting::Line) return false;
    h.answer(std::string(1, c));
  }
  if (h.waiting() != Engine::Waiting::Key) return false;
  h.type("x");
  h.settle();
  return true;
}

bool solve(Harness& h, const std::string& ball, const std::string& weight) {
  h.pressF(8);
  if (!h.runUntilInput() || h.waiting() != Engine::Waiting::Line) return false;
  h.answer(ball);
  if (h.waiting() != Engine::Waiting::Line) return false;
  h.answer(weight);
  if (h.waiting() != Engine::Waiting::Key) return false;
  h.type("x");
  h.settle();
  return true;
}

void newGameByKey(Harness& h) {
  h.pressF(9);
  h.settle();
}

bool startReview(Harness& h, const std::string& line) {
  h.pressF(3);
  if (!h.runUntilInput() || h.waiting() != Engine::Waiting::Line) return false;
  h.answer(line);
  return h.waiting() == Engine::Waiting::Key;
}

std::string textAt(const Harness& h, int row, int column, int length) {
  return h.row(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
}

bool replayRowsBlank(const Harness& h) {
  // Column 41 holds the panel's divider, which the review leaves standing.
  for (int row = 20; row <= 22; ++row) {
    if (!cellsBlank(h, row, 4, 40) || !cellsBlank(h, row, 42, 76)) return false;
  }
  return cellsBlank(h, 23, 4, 40);
}

bool samePixelsFrom(const Harness& a, const Harness& b, int firstRowPx) {
  const Framebuffer& left = a.program.display.framebuffer();
  const Framebuffer& right = b.program.display.framebuffer();
  const auto first = static_cast<std::ptrdiff_t>(firstRowPx) * screenWidthPx;
  return std::equal(left.begin() + first, left.end(), right.begin() + first);
}

bool onlyReviewAreasChanged(const Framebuffer& before, const Harness& h) {
  const auto inBox = [](int x, int y, int x1, int y1, int x2, int y2) {
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
  };
  for (int y = 0; y < screenHeightPx; ++y) {
    for (int x = 0; x < screenWidthPx; ++x) {
      if (inBox(x, y, 21, 262, 319, 323) || inBox(x, y, 322, 262, 615, 323)) continue;
      if (y >= 17 * cellHeightPx && y < 18 * cellHeightPx) continue;
      if (before[static_cast<std::size_t>(y * screenWidthPx + x)] != h.program.display.pixel(x, y)) return false;
    }
  }
  return true;
}

bool sameScreen(const ScreenSnapshot& a, const ScreenSnapshot& b) {
  return a.pixels == b.pixels && a.cells == b.cells && a.cursorRow == b.cursorRow &&
         a.cursorColumn == b.cursorColumn && a.textColour == b.textColour && a.draw == b.draw;
}
