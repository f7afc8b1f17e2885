// Solving: the two replies, their case fold, the verdict, what is kept for the review, and the
// way play goes on afterwards.
#include <gtest/gtest.h>

#include <ostream>

#include "gamePlay.h"

namespace {

// F8, then the two replies; ends at the key wait after the verdict.
void solve(Harness& h, const std::string& ball, const std::string& weight) {
  h.pressF(8);
  h.runUntilInput();
  h.answer(ball);
  h.answer(weight);
}

std::string verdict(const Harness& h) { return textAt(h, 23, 72, 5); }

// Seven weighings for the answer "LH": level, level, left-down, right-down, right-down,
// left-down, level; each ends back in the title loop.
void playSevenWeighings(Harness& h) {
  const char* weighings[][2] = {{"A", "B"}, {"ABC", "DEF"}, {"L", "A"}, {"A", "L"},
                                {"ABCDEF", "GHIJKL"}, {"KL", "AB"}, {"B", "C"}};
  for (const auto& w : weighings) {
    weigh(h, w[0], w[1]);
    pressKeyAfterOutcome(h);
  }
}

class Solving : public testing::Test {
 protected:
  void SetUp() override { h.settle(); }
  void drawAnswer(const char* answer) {
    h.scriptAnswers({answer});
    startRocking(h);
    ASSERT_EQ(h.program.state.currentAnswer, answer);
  }
  GameState& state() { return h.program.state; }
  Harness h;
};

struct Replies {
  const char* ball;
  const char* weight;
  const char* storedBall;
  const char* storedWeight;
  const char* verdict;
};
void PrintTo(const Replies& c, std::ostream* os) { *os << '"' << c.ball << "\", \"" << c.weight << '"'; }

class SolvingReplies : public Solving, public testing::WithParamInterface<Replies> {};

TEST_P(SolvingReplies, AreFoldedStoredAndJudgedAgainstTheAnswer) {
  const Replies& c = GetParam();
  drawAnswer("CH");
  solve(h, c.ball, c.weight);
  ASSERT_EQ(h.waiting(), Engine::Waiting::Key);
  EXPECT_EQ(playerBallOf(state(), 1), c.storedBall);
  EXPECT_EQ(playerHeavyLightOf(state(), 1), c.storedWeight);
  EXPECT_EQ(verdict(h), c.verdict);
  EXPECT_EQ(h.program.display.cell(23, 72).colour, 11);
}

INSTANTIATE_TEST_SUITE_P(ForBallCHeavier, SolvingReplies, testing::Values(
    Replies{"c", "h", "C", "H", "Right"}, Replies{"C", "H", "C", "H", "Right"},
    Replies{"C", "L", "C", "L", "Wrong"}, Replies{"D", "H", "D", "H", "Wrong"},
    Replies{"cat", "heavy", "C", "H", "Right"}, Replies{"Cat", "H", "Cat", "H", "Wrong"},
    Replies{"c", "Heavy", "C", "Heavy", "Wrong"}, Replies{"m", "h", "m", "H", "Wrong"},
    Replies{"", "", "", "", "Wrong"}));

TEST_F(Solving, ShowsItsPromptsOnTheFreeRowOfThePanel) {
  drawAnswer("CH");
  h.pressF(8);
  h.runUntilInput();
  EXPECT_EQ(textAt(h, 23, 43, 13), "Which ball ? ");
  EXPECT_EQ(h.program.display.cell(23, 43).colour, 4);
  EXPECT_EQ(h.program.display.cursorColumn(), 56);
  h.answer("c");
  EXPECT_EQ(textAt(h, 23, 59, 9), "L or H ? ");
  EXPECT_EQ(h.program.display.cursorColumn(), 68);
}

TEST_F(Solving, AfterTheKeyTheSamePuzzleRocksAgainWithAWeighingArmed) {
  drawAnswer("CH");
  solve(h, "c", "h");
  pressKeyAfterOutcome(h);
  EXPECT_EQ(h.waiting(), Engine::Waiting::Pause);
  EXPECT_EQ(beamsOnScreen(h), "level");
  EXPECT_EQ(state().weighArmed, 1);
  EXPECT_EQ(answerOf(state(), 1), "CH");
  EXPECT_EQ(verdict(h), "Right") << "the solving line stays";
}

TEST_F(Solving, BeforeAnyPuzzleIsWrongAndTheKeyThenDrawsOne) {
  h.scriptAnswers({"GL"});
  solve(h, "G", "L");
  EXPECT_EQ(verdict(h), "Wrong");
  EXPECT_EQ(state().puzzleReady, 0);
  pressKeyAfterOutcome(h);
  EXPECT_EQ(state().puzzleReady, 1);
  EXPECT_EQ(answerOf(state(), 1), "GL");
  EXPECT_EQ(h.waiting(), Engine::Waiting::Pause);
  EXPECT_EQ(beamsOnScreen(h), "level");
}

TEST_F(Solving, TwiceInAGameKeepsTheSecondReplies) {
  drawAnswer("CH");
  solve(h, "c", "h");
  pressKeyAfterOutcome(h);
  solve(h, "d", "l");
  EXPECT_EQ(playerBallOf(state(), 1), "D");
  EXPECT_EQ(playerHeavyLightOf(state(), 1), "L");
  EXPECT_EQ(verdict(h), "Wrong");
}

TEST_F(Solving, APanelOfSevenWeighingsAndTheSolvingLine) {
  drawAnswer("LH");
  playSevenWeighings(h);
  solve(h, "l", "h");
  // Weighings 1..4 on rows 20..23 of the left half, 5..7 on rows 20..22 of the right half.
  for (int w = 1; w <= 7; ++w) {
    const int row = w <= 4 ? 19 + w : 15 + w;
    const int column = w <= 4 ? 5 : 42;
    EXPECT_EQ(textAt(h, row, column, 1), std::to_string(w)) << "weighing " << w;
  }
  EXPECT_EQ(textAt(h, 20, 42, 16), "5    A B C D E F");
  EXPECT_EQ(textAt(h, 20, 62, 14), "G H I J K L \\/");
  EXPECT_EQ(textAt(h, 21, 42, 8), "6 \\/ K L");
  EXPECT_EQ(textAt(h, 22, 73, 3), " --");
  EXPECT_EQ(verdict(h), "Right");
  EXPECT_TRUE(matchesGolden(h, "sevenWeighingsSolved"));
}

TEST_F(Solving, TheEighthStartOfAWeighingGoesStraightToSolvingAndRecordsNoRow) {
  drawAnswer("LH");
  playSevenWeighings(h);
  const std::string panelRow23 = h.row(23);
  startRocking(h);
  loadForWeighing(h);
  EXPECT_EQ(textAt(h, 2, 65, 11), " Weigh # 8 ");
  EXPECT_EQ(weighCountOf(state(), 1), 8);
  ASSERT_EQ(h.waiting(), Engine::Waiting::Line);
  EXPECT_EQ(textAt(h, 23, 43, 13), "Which ball ? ");
  EXPECT_EQ(h.row(23).substr(0, 40), panelRow23.substr(0, 40)) << "weighing 4 keeps its row";
  h.answer("L");
  h.answer("H");
  EXPECT_EQ(verdict(h), "Right");
  pressKeyAfterOutcome(h);

  // Every later start goes to solving as well, and the count stays at 8.
  loadForWeighing(h);
  EXPECT_EQ(textAt(h, 23, 43, 13), "Which ball ? ");
  EXPECT_EQ(weighCountOf(state(), 1), 8);
  for (int w = 1; w <= 7; ++w) EXPECT_GE(ballsLogOf(state(), 1, w), 1) << "weighing " << w;
}

}  // namespace
