// F1 START: the puzzle drawn once per game, and the arming and clearing done on every run.
#include <gtest/gtest.h>

#include <ostream>

#include "gamePlay.h"

namespace {

struct Draw {
  float letterDraw;
  float weightDraw;
  const char* answer;
};
void PrintTo(const Draw& c, std::ostream* os) { *os << c.letterDraw << ", " << c.weightDraw << " -> " << c.answer; }

class PuzzleDraw : public testing::TestWithParam<Draw> {};

TEST_P(PuzzleDraw, MapsTheTwoRandomDrawsToABallAndAWeight) {
  Harness h;
  h.settle();
  h.program.display.scriptRandom({GetParam().letterDraw, GetParam().weightDraw});
  startRocking(h);
  GameState& state = h.program.state;
  EXPECT_EQ(answerOf(state, 1), GetParam().answer);
  EXPECT_EQ(state.currentAnswer, GetParam().answer);
  EXPECT_EQ(answerHeavyLightOf(state, 1), std::string(1, GetParam().answer[1]));
  EXPECT_EQ(state.puzzleReady, 1);
}

INSTANTIATE_TEST_SUITE_P(AtTheEdgesOfEachRange, PuzzleDraw, testing::Values(
    Draw{0.0f, 0.0f, "AL"}, Draw{0.0833f, 0.4999f, "AL"}, Draw{0.0834f, 0.5f, "BH"},
    Draw{0.5f, 0.0f, "GL"}, Draw{0.9999f, 0.9999f, "LH"}));

// The tests' draws for an answer (drawsFor) make F1 draw that answer, for each of the 24.
TEST(PuzzleDraw, TheDrawsForEveryAnswerMakeThatAnswer) {
  for (char ball = 'A'; ball < 'A' + ballCount; ++ball) {
    for (const char weight : {'H', 'L'}) {
      const std::string answer{ball, weight};
      Harness h;
      h.settle();
      h.scriptAnswers({answer});
      startRocking(h);
      EXPECT_EQ(h.program.state.currentAnswer, answer);
    }
  }
}

TEST(StartPuzzle, ASecondF1KeepsThePuzzleClearsThePlayAreaAndArmsAWeighingAgain) {
  Harness h;
  h.settle();
  h.program.display.scriptRandom({0.5f, 0.9f, 0.1f, 0.1f});
  startRocking(h);
  ASSERT_EQ(h.program.state.currentAnswer, "GH");
  loadForWeighing(h);
  enterWeighing(h, "1", "A", "B");
  pressKeyAfterOutcome(h);
  ASSERT_EQ(h.program.state.weighArmed, 0);
  h.program.display.setPixel(100, 100, 15);
  startRocking(h);
  EXPECT_EQ(h.program.display.pixel(100, 100), 0);
  EXPECT_EQ(h.program.state.currentAnswer, "GH");
  EXPECT_EQ(h.program.state.weighArmed, 1);
  EXPECT_EQ(h.program.state.scaleLoaded, 0);
  EXPECT_EQ(beamsOnScreen(h), "level");
  EXPECT_EQ(h.depth(), 2u);
}

TEST(StartPuzzle, AfterNewTheNextF1DrawsTheNewGamesPuzzle) {
  Harness h;
  h.settle();
  h.program.display.scriptRandom({0.5f, 0.9f, 0.1f, 0.1f});
  startRocking(h);
  h.pressF(9);
  h.settle();
  ASSERT_EQ(h.program.state.gameNo, 2);
  startRocking(h);
  EXPECT_EQ(answerOf(h.program.state, 2), "BL");
  EXPECT_EQ(answerOf(h.program.state, 1), "GH");
  EXPECT_EQ(h.program.state.currentAnswer, "BL");
}

TEST(StartPuzzle, F1DuringTheRockingStartsAgainOnTopOfTheRunningCall) {
  Harness h;
  h.settle();
  startRocking(h);
  ASSERT_EQ(h.depth(), 2u);
  startRocking(h);
  EXPECT_EQ(h.depth(), 4u) << "the new F1 interruption and the new call of the pause";
  EXPECT_EQ(beamsOnScreen(h), "level");
}

}  // namespace
