// Random input of every byte value, with a fixed seed: the display must take it without a fault
// (the sanitizer build turns any bad access into a failure) and keep its state in range.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "display/display.h"

namespace {

std::string randomText(std::mt19937& generator, std::size_t maxLength, std::string_view alphabet) {
  std::uniform_int_distribution<std::size_t> length(0, maxLength);
  std::uniform_int_distribution<int> anyByte(0, 255);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.empty() ? 0 : alphabet.size() - 1);
  std::string text(length(generator), ' ');
  for (char& c : text) c = alphabet.empty() ? static_cast<char>(anyByte(generator)) : alphabet[pick(generator)];
  return text;
}

void expectSaneState(const Display& display) {
  EXPECT_GE(display.cursorRow(), 1);
  EXPECT_LE(display.cursorRow(), textRows);
  EXPECT_GE(display.cursorColumn(), 1);
  EXPECT_LE(display.cursorColumn(), textColumns + 1);
  EXPECT_LE(display.drawState().colour, 15);
  EXPECT_GE(display.drawState().turnDegrees, 0);
  EXPECT_LE(display.drawState().turnDegrees, 360);
  for (const std::uint8_t p : display.framebuffer()) ASSERT_LE(p, 15);
}

TEST(Fuzz, DrawingStringsOfRandomCharactersNeverFault) {
  std::mt19937 generator(12345);
  auto display = std::make_unique<Display>();
  const std::string_view commandish = "BNMTACUDLRbnmtacudlr0123456789+-,; ;xX";
  for (int round = 0; round < 100; ++round) {
    const std::string commands = randomText(generator, 1000, round % 2 ? commandish : "");
    display->runDrawString(commands);
    expectSaneState(*display);
  }
  display->runDrawString("bm0,0 ta45 r9999 r9999 r9999 u9999 m-9999,9999 l9999 d9999 ta-360 r9999");
  expectSaneState(*display);
}

TEST(Fuzz, LineInputOfRandomBytesNeverFaults) {
  std::mt19937 generator(54321);
  auto display = std::make_unique<Display>();
  const std::string_view lineish = "ab ,\"\r\b\x7f";
  for (int round = 0; round < 16; ++round) {
    display->beginLine(round % 3 ? "Prompt" : std::string(79, 'p'), round % 2 ? Question::Yes : Question::No,
                       round % 2 ? LineEnd::Yes : LineEnd::No);
    const std::string keys = randomText(generator, 10000, round % 2 ? lineish : "");
    for (const char c : keys) {
      display->pressKey(KeyPress::typed(c));
      if (const std::optional<std::string> line = display->continueLine()) {
        EXPECT_LE(line->size(), 255u);
        for (const char typed : *line) EXPECT_TRUE(typed >= ' ' && typed <= '~');
        display->beginLine("Again", Question::Yes, LineEnd::Yes);
      }
    }
    display->pressKey(KeyPress::typed('\r'));
    display->continueLine();
    expectSaneState(*display);
  }
}

}  // namespace
