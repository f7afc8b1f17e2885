// The entry of a weighing: the status line, the ball count and the letters of both pans, with
// every refusal answered by the same prompt again.
#include <gtest/gtest.h>

#include <ostream>

#include "gamePlay.h"

namespace {

class WeighingEntry : public testing::Test {
 protected:
  void SetUp() override {
    h.settle();
    h.scriptAnswers({"LH"});  // weighings below stay level
    startRocking(h);
    loadForWeighing(h);
    depthAtEntry = h.depth();
  }
  // True when the program waits at the count prompt: the cursor stands behind its question.
  bool atCountPrompt() const {
    return h.waiting() == Engine::Waiting::Line && h.program.display.cursorRow() == 18 &&
           h.program.display.cursorColumn() == 60;
  }
  // True when the program waits for the given pan's position `slot`.
  bool atPosition(const char* side, float slot) const {
    const int column = std::string(side) == "Left" ? 31 : 72;
    return h.waiting() == Engine::Waiting::Line && h.program.state.slot == slot &&
           h.program.display.cursorColumn() == column;
  }
  GameState& state() { return h.program.state; }
  Harness h;
  std::size_t depthAtEntry = 0;
};

TEST_F(WeighingEntry, CountsTheWeighingOnTheStatusLineAndAsksForTheCount) {
  EXPECT_EQ(textAt(h, 2, 6, 10), " Game # 1 ");
  EXPECT_EQ(textAt(h, 2, 65, 11), " Weigh # 1 ");
  EXPECT_EQ(h.program.display.cell(2, 7).colour, 11);
  EXPECT_EQ(h.program.display.pixel(30, 14), 11);
  EXPECT_EQ(h.program.display.pixel(610, 14), 11);
  EXPECT_EQ(textAt(h, 18, 18, 42), "How many balls do you want on each side ? ");
  EXPECT_TRUE(atCountPrompt());
  EXPECT_EQ(weighCountOf(state(), 1), 1);
}

struct RefusedCount {
  const char* line;
  std::int16_t logged;
};
void PrintTo(const RefusedCount& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class RefusedCounts : public WeighingEntry, public testing::WithParamInterface<RefusedCount> {};

TEST_P(RefusedCounts, AreLoggedRoundedAndAskedForAgain) {
  h.answer(GetParam().line);
  EXPECT_TRUE(atCountPrompt());
  EXPECT_EQ(ballsLogOf(state(), 1, 1), GetParam().logged);
  EXPECT_EQ(h.depth(), depthAtEntry);
}

INSTANTIATE_TEST_SUITE_P(OutOfRangeFractionalOrNoNumber, RefusedCounts, testing::Values(
    RefusedCount{"0", 0}, RefusedCount{"7", 7}, RefusedCount{"", 0}, RefusedCount{"word", 0},
    RefusedCount{"2.5", 2}, RefusedCount{"-3", -3}, RefusedCount{"1e999", 32767},
    RefusedCount{"-1e999", -32768}));

// Keys that type nothing (a screen reader's Insert among them, which reaches the window as it
// is), pressed before and within the entries, leave each entry to the characters typed.
class KeysThatTypeNothing : public WeighingEntry, public testing::WithParamInterface<const char*> {};

TEST_P(KeysThatTypeNothing, LeaveTheEntriesAsTyped) {
  const KeyPress key = namedKey(GetParam())->press;
  // Types `entry` between two presses of the key: the line holds the entry, still open.
  const auto typeAmid = [&](const char* entry, int row, int column) {
    h.press(key);
    h.type(entry);
    h.press(key);
    h.runUntilInput();
    EXPECT_EQ(textAt(h, row, column, 2), std::string(entry) + " ");
  };
  typeAmid("1", 18, 60);
  h.answer("");
  ASSERT_TRUE(atPosition("Left", 1));
  EXPECT_EQ(ballsLogOf(state(), 1, 1), 1);
  typeAmid("A", 18, 31);
  h.answer("");
  ASSERT_TRUE(atPosition("Right", 1));
  typeAmid("B", 18, 72);
  h.answer("");
  EXPECT_EQ(leftPanOf(state(), 1, 1), "A");
  EXPECT_EQ(rightPanOf(state(), 1, 1), "B");
}

INSTANTIATE_TEST_SUITE_P(EditingAndCursorKeys, KeysThatTypeNothing,
                         testing::Values("Insert", "Delete", "Home", "End", "PageUp", "PageDown", "ArrowUp",
                                         "ArrowDown", "ArrowLeft", "ArrowRight"));

TEST_F(WeighingEntry, TheLastCountTypedStandsInTheLog) {
  h.answer("9");
  h.answer("4");
  EXPECT_EQ(ballsLogOf(state(), 1, 1), 4);
  EXPECT_EQ(textAt(h, 6, 29, 21), " 4 BALLS ON EACH SIDE");
  EXPECT_TRUE(atPosition("Left", 1));
  EXPECT_EQ(textAt(h, 18, 10, 21), "Left side ball # 1 ? ");
}

TEST_F(WeighingEntry, OneBallPerSideIsABall) {
  h.answer("&H1");
  EXPECT_EQ(textAt(h, 6, 29, 21), " 1 BALL ON EACH SIDE ");
  EXPECT_TRUE(atPosition("Left", 1));
}

TEST_F(WeighingEntry, ALowerCaseLetterIsShownInUpperCaseAndLoggedAsTyped) {
  h.answer("3");
  h.answer("c");
  EXPECT_EQ(leftPanOf(state(), 1, 1), "C");
  EXPECT_EQ(leftLogOf(state(), 1, 1, 1), "c");
  EXPECT_EQ(textAt(h, 14, 18, 1), "C");
  EXPECT_EQ(h.program.display.cell(14, 18).colour, 2);
  EXPECT_TRUE(atPosition("Left", 2));
}

TEST_F(WeighingEntry, RefusedLettersAreLoggedUntilReplacedButALongEntryIsNot) {
  h.answer("2");
  for (const char* entry : {"M", "m", "1"}) {
    h.answer(entry);
    EXPECT_TRUE(atPosition("Left", 1)) << entry;
    EXPECT_EQ(leftLogOf(state(), 1, 1, 1), entry);
  }
  h.answer("CD");
  EXPECT_TRUE(atPosition("Left", 1));
  EXPECT_EQ(leftLogOf(state(), 1, 1, 1), "1");
  h.answer("A");
  EXPECT_EQ(leftLogOf(state(), 1, 1, 1), "A");
  EXPECT_TRUE(atPosition("Left", 2));
  EXPECT_EQ(h.depth(), depthAtEntry);
}

// The letters at both ends of the balls' range are balls in lower case too; the characters beside
// them are not. Typed in turn at a left pan of two positions.
TEST_F(WeighingEntry, TheFirstAndLastLettersInLowerCaseAreBallsAndTheCharactersBesideThemAreNot) {
  struct Entry {
    const char* typed;
    const char* onPan;  // none: refused, and asked for again
  };
  const Entry entries[] = {{"`", nullptr}, {"m", nullptr}, {"@", nullptr}, {"M", nullptr}, {"l", "L"}, {"a", "A"}};
  h.answer("2");
  float slot = 1;
  for (const Entry& entry : entries) {
    h.answer(entry.typed);
    if (entry.onPan) {
      EXPECT_EQ(leftPanOf(state(), 1, slot), entry.onPan) << entry.typed;
      EXPECT_EQ(leftLogOf(state(), 1, slot, 1), entry.typed);
      ++slot;
    }
    EXPECT_TRUE(slot <= 2 ? atPosition("Left", slot) : atPosition("Right", 1)) << entry.typed;
  }
}

TEST_F(WeighingEntry, RefusesRepeatsOnAPanAndRightLettersAlreadyOnTheLeftInEitherCase) {
  h.answer("2");
  h.answer("C");
  for (const char* repeat : {"C", "c"}) {
    h.answer(repeat);
    EXPECT_TRUE(atPosition("Left", 2)) << repeat;
  }
  h.answer("d");
  ASSERT_TRUE(atPosition("Right", 1));
  EXPECT_EQ(textAt(h, 18, 50, 22), "Right side ball # 1 ? ");
  for (const char* onLeft : {"c", "D"}) {
    h.answer(onLeft);
    EXPECT_TRUE(atPosition("Right", 1)) << onLeft;
    EXPECT_EQ(rightLogOf(state(), 1, 1, 1), onLeft);
  }
  h.answer("E");
  h.answer("e");
  EXPECT_TRUE(atPosition("Right", 2));
  h.answer("f");
  EXPECT_EQ(h.waiting(), Engine::Waiting::Key) << "the outcome follows the last right letter";
  EXPECT_EQ(rightPanOf(state(), 1, 2), "F");
  EXPECT_EQ(rightLogOf(state(), 1, 2, 1), "f");
  EXPECT_EQ(h.depth(), depthAtEntry) << "no refusal leaves a pending call";
}

TEST_F(WeighingEntry, ShowsTheStatusLineThePromptAndTheLettersOnThePans) {
  enterWeighing(h, "3", "ABC", "D");
  ASSERT_TRUE(atPosition("Right", 2));
  EXPECT_EQ(textAt(h, 14, 56, 1), "D");
  EXPECT_EQ(h.program.display.cell(14, 56).colour, 12);
  EXPECT_TRUE(matchesGolden(h, "weighingEntry"));
}

}  // namespace
