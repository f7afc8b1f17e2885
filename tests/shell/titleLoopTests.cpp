// The title loop: letters in colours 1..15 that never start again, and the key of a pass.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "harness.h"

namespace {

constexpr int lettersPerPass = 49;

std::unique_ptr<Harness> startedHarness() {
  auto harness = std::make_unique<Harness>();
  harness->settle();  // the title loop waits before its first letter
  return harness;
}

std::string keyName(const KeyPress& key) {
  if (key.character == '\r') return "Enter";
  if (key.character) return std::string("'") + key.character + "'";
  return "scan code " + std::to_string(key.scanCode);
}

TEST(TitleLoop, ColoursRunOneToFifteenAndGoOnIntoTheNextPass) {
  struct Case {
    int lettersWritten;
    int column;  // of the letter last written
    int colour;
    int nextColour;  // of the letter after it, not yet rewritten (none after the last)
  };
  const Case cases[] = {
      {1, 15, 1, 12}, {2, 16, 2, 12}, {15, 29, 15, 12}, {16, 30, 1, 12}, {lettersPerPass, 63, 4, -1},
      {lettersPerPass + 1, 15, 5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("after " + std::to_string(c.lettersWritten) + " letters");
    auto harness = startedHarness();
    ASSERT_TRUE(harness->runPauses(c.lettersWritten));
    const TextCell cell = harness->program.display.cell(4, c.column);
    EXPECT_EQ(cell.colour, c.colour);
    EXPECT_EQ(cell.character, "T   R   A   V   O     K   I   P     N   E   S   A"[c.column - 15]);
    if (c.nextColour >= 0) {
      EXPECT_EQ(harness->program.display.cell(4, c.column + 1).colour, c.nextColour) << "the next letter";
    }
  }
}

TEST(TitleLoop, PlainKeyEndsTheProgramAtTheEndOfTheFollowingPass) {
  auto harness = startedHarness();
  ASSERT_TRUE(harness->runPauses(lettersPerPass - 1));
  harness->type("a");  // during the last pause of the first pass
  ASSERT_TRUE(harness->runPauses(1)) << "the first pass read no key";
  EXPECT_EQ(harness->program.state.keyBuffer, "a") << "the second pass read it at its start";
  ASSERT_TRUE(harness->runPauses(lettersPerPass - 1));
  EXPECT_FALSE(harness->ended());
  EXPECT_FALSE(harness->runPauses(1));
  EXPECT_TRUE(harness->ended());
  EXPECT_EQ(harness->program.display.cell(4, 63).colour, (2 * lettersPerPass - 1) % 15 + 1)
      << "the second pass wrote its last letter before the end";
}

TEST(TitleLoop, EveryKeyThatIsNoArmedCommandKeyEndsIt) {
  const KeyPress keys[] = {
      KeyPress::functionKey(4), KeyPress::functionKey(6),  KeyPress::functionKey(7), KeyPress::functionKey(11),
      KeyPress::functionKey(12), KeyPress::typed('q'),     KeyPress::typed('7'),     KeyPress::typed('\r'),
      KeyPress::typed(' '),      KeyPress::scan(ScanCode::up), KeyPress::scan(ScanCode::left),
  };
  for (const KeyPress& key : keys) {
    SCOPED_TRACE(keyName(key));
    auto harness = startedHarness();
    harness->press(key);
    ASSERT_TRUE(harness->runPauses(2 * lettersPerPass - 1));
    EXPECT_FALSE(harness->ended());
    harness->runPauses(1);
    EXPECT_TRUE(harness->ended());
  }
}

// Up to twelve keys typed while the first screen is built are thrown away, function keys too
// (none is armed yet); a thirteenth is the first pass's key.
TEST(TitleLoop, ThirteenthKeyTypedDuringTheFirstDrawingEndsTheProgramAfterTheFirstPass) {
  struct Case {
    int presses;
    bool endsAfterFirstPass;
  };
  for (const Case c : {Case{12, false}, Case{13, true}}) {
    SCOPED_TRACE(std::to_string(c.presses) + " presses of F1");
    Harness harness;
    for (int i = 0; i < c.presses; ++i) harness.pressF(1);
    harness.settle();
    ASSERT_TRUE(harness.runPauses(lettersPerPass - 1));
    harness.runPauses(1);
    EXPECT_EQ(harness.ended(), c.endsAfterFirstPass);
    EXPECT_EQ(harness.program.engine.pendingDepth(), 0u) << "no F1 ever started";
  }
}

TEST(TitleLoop, ColoursGoOnAfterNewGame) {
  auto harness = startedHarness();
  ASSERT_TRUE(harness->runPauses(5));
  harness->pressF(9);
  ASSERT_TRUE(harness->runPauses(1));
  const GameState& state = harness->program.state;
  EXPECT_EQ(state.gameNo, 2);
  // Colour 6 went to the letter that F9 interrupted in its pause; the new pass goes on with 7.
  EXPECT_EQ(harness->program.display.cell(4, 15).colour, 7) << "the new pass's first letter";
  EXPECT_EQ(harness->program.display.cell(4, 16).colour, 12) << "the rest of the rebuilt title";
  EXPECT_EQ(harness->depth(), 0u) << "F9 removed its own interruption of the title loop";
}

TEST(TitleLoop, F10EndsTheProgramAtOnceWithoutDrawing) {
  auto harness = startedHarness();
  ASSERT_TRUE(harness->runPauses(3));
  const Framebuffer before = harness->program.display.framebuffer();
  harness->pressF(10);
  harness->settle();
  EXPECT_TRUE(harness->ended());
  EXPECT_TRUE(harness->program.display.framebuffer() == before);
}

}  // namespace
