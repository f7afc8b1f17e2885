// The tilt of a weighing, from where the odd ball lies and its weight, as the player sees it:
// the picture, the pan letters on the tilted pans, the record row's mark and the mark tables.
#include <gtest/gtest.h>

#include <ostream>

#include "gamePlay.h"
#include "state/recordReading.h"

namespace {

std::string everySecondCell(const Harness& h, int row, int column, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += textAt(h, row, column + 2 * i, 1);
  return text;
}

struct Case {
  char oddBall;
  char weight;
  const char* beams;      // the picture after the outcome
  const char* leftMark;   // leftMarkLog cell, also shown in columns 6..8
  const char* rightMark;  // rightMarkLog cell; columns 36..38 show it behind a blank
  const char* golden;     // a golden screen of the outcome, or ""
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.oddBall << c.weight << " -> " << c.beams; }

class TiltRule : public testing::TestWithParam<Case> {};

// A, B, C on the left pan against D, E, F on the right.
TEST_P(TiltRule, DecidesThePictureTheMarksAndThePanLetters) {
  const Case& c = GetParam();
  Harness h;
  h.settle();
  h.program.display.scriptRandom(drawsFor(std::string{c.oddBall, c.weight}));
  startRocking(h);
  loadForWeighing(h);
  enterWeighing(h, "3", "ABC", "DE");
  h.type("F\r");
  h.settle();
  const bool level = std::string(c.beams) == "level";
  // A tilted outcome pauses before its picture; a level one shows its row at once.
  ASSERT_EQ(h.waiting(), level ? Engine::Waiting::Key : Engine::Waiting::Pause);
  h.runUntilInput();
  ASSERT_EQ(h.waiting(), Engine::Waiting::Key);

  EXPECT_EQ(beamsOnScreen(h), c.beams);
  GameState& state = h.program.state;
  EXPECT_EQ(leftMarkLogOf(state, 1, 1), c.leftMark);
  EXPECT_EQ(rightMarkLogOf(state, 1, 1), c.rightMark);
  // The record's reader takes the marks the outcome wrote for the outcome it showed.
  const RecordedMark mark = std::string(c.beams) == "left-down"    ? RecordedMark::LeftDown
                            : std::string(c.beams) == "right-down" ? RecordedMark::RightDown
                                                                   : RecordedMark::Level;
  EXPECT_EQ(recordedMark(state, 1, 1), mark);
  const std::string leftPart = *c.leftMark ? "1 \\/ A B C" : "1    A B C";
  EXPECT_EQ(textAt(h, 20, 5, 10), leftPart) << "row 20: " << h.row(20);
  EXPECT_EQ(textAt(h, 20, 25, 5), "D E F");
  EXPECT_EQ(textAt(h, 20, 36, 3), *c.rightMark ? std::string(" ") + c.rightMark : std::string(3, ' '));
  EXPECT_EQ(h.program.display.cell(20, 5).colour, 11);
  EXPECT_EQ(h.program.display.cell(20, 10).colour, 2);
  EXPECT_EQ(h.program.display.cell(20, 25).colour, 12);

  if (std::string(c.beams) == "left-down") {
    EXPECT_EQ(textAt(h, 17, 14, 6), "A B C ");
    EXPECT_EQ(textAt(h, 10, 58, 6), "D E F ");
    EXPECT_EQ(h.program.display.cell(20, 7).colour, 9);
  } else if (std::string(c.beams) == "right-down") {
    EXPECT_EQ(textAt(h, 11, 19, 6), "A B C ");
    EXPECT_EQ(textAt(h, 17, 58, 6), "D E F ");
  } else {
    // Only every second cell of row 14 is written: the letters of the level picture's pans.
    EXPECT_EQ(everySecondCell(h, 14, 18, 3), "ABC");
    EXPECT_EQ(everySecondCell(h, 14, 56, 3), "DEF");
  }
  EXPECT_EQ(state.tiltLeft + state.tiltRight + state.markWritten + state.recordColumnShift + state.recordRowShift, 0);
  if (*c.golden) {
    EXPECT_TRUE(matchesGolden(h, c.golden));
  }
}

INSTANTIATE_TEST_SUITE_P(OddBallLeftRightOrNeither, TiltRule, testing::Values(
    Case{'B', 'H', "left-down", " \\/", "", "outcomeLeftDown"},
    Case{'B', 'L', "right-down", "", "\\/", ""},
    Case{'E', 'H', "right-down", "", "\\/", "outcomeRightDown"},
    Case{'E', 'L', "left-down", " \\/", "", ""},
    Case{'K', 'H', "level", "", "--", "outcomeLevel"},
    Case{'K', 'L', "level", "", "--", ""}));

TEST(TiltRule, OneBallPerSideStandsAtTheEdgesOfTheTiltedPans) {
  Harness h;
  h.settle();
  h.scriptAnswers({"AH"});
  startRocking(h);
  loadForWeighing(h);
  enterWeighing(h, "1", "A", "B");
  EXPECT_EQ(textAt(h, 17, 16, 2), "A ");
  EXPECT_EQ(textAt(h, 10, 60, 2), "B ");
  EXPECT_EQ(textAt(h, 20, 5, 6), "1 \\/ A");
}

}  // namespace
