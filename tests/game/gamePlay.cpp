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

std::string beamsOnScreen(const Harness& h) {
  struct Beam {
    const char* name;
    int leftArmY;   // where the beam crosses x 200 ...
    int rightArmY;  // ... and x 430
  };
  static constexpr Beam beams[] = {{"level", 85, 85}, {"left-down", 114, 53}, {"right-down", 54, 115}};
  std::string found;
  for (const Beam& beam : beams) {
    if (h.program.display.pixel(200, beam.leftArmY) == 12 && h.program.display.pixel(430, beam.rightArmY) == 12) {
      found += (found.empty() ? "" : "+") + std::string(beam.name);
    }
  }
  return found;
}

::testing::AssertionResult matchesGolden(const Harness& h, const std::string& name) {
  return matchesGoldenImage(h.program.display.framebuffer(), "game/" + name);
}
