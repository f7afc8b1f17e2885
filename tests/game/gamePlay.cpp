#include <gtest/gtest.h>

#include "gamePlay.h"

#include <cstdlib>

#include "png/pngFile.h"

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
  const png::IndexedImage screen =
      png::fromPixels(h.program.display.framebuffer().data(), screenWidthPx, screenHeightPx);
  const std::string path = std::string(TEST_DATA_DIR) + "/game/" + name + ".png";
  if (std::getenv("TWELVEBALLS_UPDATE_GOLDEN")) {
    if (!png::writeIndexedPng(path, screen)) return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess() << "wrote " << path;
  }
  const auto golden = png::readIndexedPng(path);
  if (!golden) return ::testing::AssertionFailure() << "no golden image " << path;
  if (*golden == screen) return ::testing::AssertionSuccess();
  const std::string actual = std::string(BUILD_DIR) + "/" + name + ".actual.png";
  png::writeIndexedPng(actual, screen);
  int differing = 0;
  for (std::size_t i = 0; i < screen.indices.size() && i < golden->indices.size(); ++i) {
    differing += screen.indices[i] != golden->indices[i];
  }
  return ::testing::AssertionFailure() << differing << " pixels differ from " << path << "; screen in " << actual;
}
