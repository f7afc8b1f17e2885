// The record panel across games: the first weighing of a game clears it and outlines it again,
// later weighings add their rows to what is there.
#include <gtest/gtest.h>

#include "gamePlay.h"

namespace {

// Ball L, heavier, for every game: the weighings below never hold L, so they all stay level.
// The panel's outline as the first weighing draws it: the colour-12 box from (20,261) to
// (613,323) with its divider at x 320, and the colour-11 edges at y 259 and y 325.
bool panelOutlined(const Harness& h) {
  const Display& d = h.program.display;
  return d.pixel(20, 290) == 12 && d.pixel(613, 290) == 12 && d.pixel(100, 261) == 12 && d.pixel(320, 262) == 12 &&
         d.pixel(100, 259) == 11 && d.pixel(100, 325) == 11;
}

// A level weighing's row from column 5: its number, then one letter on each pan.
std::string recordRow(char number, char left, char right) {
  return std::string(1, number) + "    " + left + std::string(14, ' ') + right;
}

// A point of ball L's ring in the start-up screen's ball row, which lies in the record panel's area.
constexpr int ballLX = 48 * 11 + 52;
constexpr int ballY = 310;

TEST(RecordPanel, FirstWeighingAfterNewClearsTheBallRowAndLaterOnesKeepTheirRows) {
  Harness h;
  h.settle();
  h.scriptAnswers({"LH", "LH"});
  weigh(h, "C", "D");
  pressKeyAfterOutcome(h);
  weigh(h, "E", "F");
  pressKeyAfterOutcome(h);
  h.pressF(9);
  h.settle();
  ASSERT_EQ(h.program.state.gameNo, 2);
  ASSERT_EQ(h.program.display.pixel(ballLX, ballY), 13) << "the rebuilt screen shows the ball row";

  weigh(h, "A", "B");
  EXPECT_EQ(h.program.display.pixel(ballLX, ballY), 0) << "the ball row is cleared from the panel";
  EXPECT_TRUE(panelOutlined(h));
  EXPECT_EQ(textAt(h, 20, 5, 21), recordRow('1', 'A', 'B'));
  EXPECT_TRUE(cellsBlank(h, 21, 4, 39)) << "game 1's second row is not shown in game 2";
  pressKeyAfterOutcome(h);

  std::vector<int> firstRow;
  for (int y = 19 * cellHeightPx; y < 20 * cellHeightPx; ++y) {
    for (int x = 3 * cellWidthPx; x < 39 * cellWidthPx; ++x) firstRow.push_back(h.program.display.pixel(x, y));
  }
  weigh(h, "G", "H");
  EXPECT_EQ(textAt(h, 21, 5, 21), recordRow('2', 'G', 'H'));
  std::size_t i = 0;
  for (int y = 19 * cellHeightPx; y < 20 * cellHeightPx; ++y) {
    for (int x = 3 * cellWidthPx; x < 39 * cellWidthPx; ++x) {
      ASSERT_EQ(h.program.display.pixel(x, y), firstRow[i++]) << "the second weighing changed row 20 at " << x << "," << y;
    }
  }
}

// A command key at the review's closing wait takes play on in the same game; the review has
// marked the panel as not drawn, so the next weighing wipes the replay and outlines it afresh.
TEST(RecordPanel, WeighingInterruptingAReviewClearsTheReplayFromThePanel) {
  Harness h;
  h.settle();
  h.scriptAnswers({"LH"});
  weigh(h, "C", "D");
  pressKeyAfterOutcome(h);
  h.pressF(3);
  h.runUntilInput();
  h.answer("1");
  ASSERT_EQ(h.waiting(), Engine::Waiting::Key);
  ASSERT_FALSE(cellsBlank(h, 20, 4, 39)) << "the replay of weighing 1";
  ASSERT_FALSE(cellsBlank(h, 23, 43, 75)) << "the review's answer line";

  weigh(h, "E", "F");
  ASSERT_EQ(h.waiting(), Engine::Waiting::Key);
  EXPECT_EQ(h.program.state.gameNo, 1) << "the review's NEW has not run";
  EXPECT_TRUE(cellsBlank(h, 20, 4, 39));
  EXPECT_TRUE(cellsBlank(h, 23, 43, 75));
  EXPECT_TRUE(panelOutlined(h));
  EXPECT_EQ(textAt(h, 21, 5, 21), recordRow('2', 'E', 'F'));
}

// NEW leaves the weighing armed and the previous game's answer in force: the new game's first
// weighing, before any F1 of it, is judged by that answer.
TEST(RecordPanel, WeighingOfANewGameBeforeItsFirstStartUsesThePreviousAnswer) {
  Harness h;
  h.settle();
  h.scriptAnswers({"BH"});
  startRocking(h);
  h.pressF(9);
  h.settle();
  ASSERT_EQ(h.program.state.gameNo, 2);
  loadForWeighing(h);
  enterWeighing(h, "1", "B", "A");
  h.runUntilInput();
  ASSERT_EQ(h.waiting(), Engine::Waiting::Key);
  GameState& state = h.program.state;
  EXPECT_EQ(answerOf(state, 2), "") << "game 2 has no puzzle yet";
  EXPECT_EQ(state.currentAnswer, "BH");
  EXPECT_EQ(beamsOnScreen(h), "left-down");
  EXPECT_EQ(leftMarkLogOf(state, 2, 1), " \\/");
  EXPECT_EQ(textAt(h, 20, 5, 6), "1 \\/ B");
}

}  // namespace
