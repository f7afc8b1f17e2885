#include <gtest/gtest.h>

#include "gamePlay.h"

#include "goldenImage.h"

void startRocking(Harness& h) {
  h.pressF(1);
  h.settle();
}

void loadForWeighing(Harness& h) {
  h.pressF(2);
  h.runUntilInput();
}

void enterWeighing(Harness& h, const std::string& count, const std::string& left, const std::string& right) {
  h.answer(count);
  for (char c : left) h.answer(std::string(1, c));
  for (char c : right) h.answer(std::string(1, c));
}

void weigh(Harness& h, const std::string& left, const std::string& right) {
  startRocking(h);
  loadForWeighing(h);
  enterWeighing(h, std::to_string(left.size()), left, right);
}

void pressKeyAfterOutcome(Harness& h) {
  h.press(KeyPress::typed(' '));
  h.settle();
}

std::string textAt(const Harness& h, int row, int column, int length) {
  return h.row(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
}

::testing::AssertionResult matchesGolden(const Harness& h, const std::string& name) {
  return matchesGoldenImage(h.program.display.framebuffer(), "game/" + name);
}
