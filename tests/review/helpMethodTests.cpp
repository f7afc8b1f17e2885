// The help page's judgement of the method, played: it judges the game whose record is on screen,
// and leaves out, with a note, a weighing that was not finished.
#include <gtest/gtest.h>

#include "rules/helpPage.h"
#include "reviewScript.h"

namespace {

// The row of the help page that holds `text`, or 0.
int pageRowWith(const Harness& h, const std::string& text) {
  for (int row = helpFirstRow; row <= helpLastRow; ++row) {
    if (h.row(row).find(text) != std::string::npos) return row;
  }
  return 0;
}

void showHelp(Harness& h) {
  h.pressF(5);
  h.settle();
  ASSERT_EQ(h.waiting(), Engine::Waiting::Key);
}

void leaveHelp(Harness& h) {
  h.type("x");
  h.settle();
}

// K is the odd ball, heavier, in every game.
struct PlayedGames : StartedGame {
  PlayedGames() { h.scriptAnswers({"KH"}); }
  // Game 1 weighs A against B, game 2 ABCD against EFGH; then game 1 is reviewed from game 2,
  // up to the review's closing wait.
  bool reviewGameOneFromGameTwo() {
    if (!playWeighing(h, "A", "B")) return false;
    newGameByKey(h);
    return playWeighing(h, "ABCD", "EFGH") && startReview(h, "1");
  }
};

TEST(HelpMethod, DuringAReviewsClosingWaitItJudgesTheReviewedGame) {
  PlayedGames games;
  Harness& h = games.h;
  ASSERT_TRUE(games.reviewGameOneFromGameTwo());

  showHelp(h);
  EXPECT_NE(pageRowWith(h, "Game 1: answers left"), 0);
  EXPECT_NE(pageRowWith(h, "left 20 best  8"), 0);
  EXPECT_NE(pageRowWith(h, "Weighing 1 left up to 20 answers; the best would have left 8."), 0);
  leaveHelp(h);

  // The review's key starts game 3, which has no weighing yet.
  h.type("x");
  h.settle();
  ASSERT_EQ(h.program.state.gameNo, 3);
  showHelp(h);
  EXPECT_NE(pageRowWith(h, "Game 3: no weighing yet."), 0);
  EXPECT_NE(pageRowWith(h, "24 answers are possible; the best method needs 3 weighings."), 0);
}

TEST(HelpMethod, AWeighingAfterAReviewClearsThePanelAndTheCurrentGameIsJudged) {
  PlayedGames games;
  Harness& h = games.h;
  ASSERT_TRUE(games.reviewGameOneFromGameTwo());
  // F1 and F2 from the review's closing wait: a weighing of game 2, whose outcome clears the panel.
  ASSERT_TRUE(playWeighing(h, "IJK", "ABC"));
  ASSERT_EQ(h.program.state.gameNo, 2);

  showHelp(h);
  EXPECT_NE(pageRowWith(h, "Game 2: answers left"), 0);
  EXPECT_NE(pageRowWith(h, "IJK"), 0);
  EXPECT_NE(pageRowWith(h, "Every weighing was as good as any could be."), 0);
}

TEST(HelpMethod, AWeighingNotFinishedIsLeftOutWithANote) {
  PlayedGames games;
  Harness& h = games.h;
  ASSERT_TRUE(playWeighing(h, "ABCD", "EFGH"));
  h.pressF(1);
  h.settle();
  h.pressF(2);
  ASSERT_TRUE(h.runUntilInput());
  h.type("3\r");  // F5 acts right after this Enter, in the middle of weighing 2's entry
  showHelp(h);
  EXPECT_NE(pageRowWith(h, "left  8 best  8"), 0);
  EXPECT_NE(pageRowWith(h, "Weighing 2 was not finished and is left out."), 0);
  EXPECT_EQ(pageRowWith(h, "K heavier"), 0);

  // Broken off by NEW, it stays left out when the game is reviewed.
  leaveHelp(h);
  ASSERT_EQ(h.waiting(), Engine::Waiting::Line);
  h.pressF(9);
  h.type("\r");  // F9 acts after the Enter of the line being typed
  h.settle();
  ASSERT_EQ(h.program.state.gameNo, 2);
  ASSERT_TRUE(startReview(h, "1"));
  showHelp(h);
  EXPECT_NE(pageRowWith(h, "Game 1: answers left"), 0);
  EXPECT_NE(pageRowWith(h, "Weighing 2 was not finished and is left out."), 0);
}

// F2 stays armed across NEW, so game 2's first weighing is decided by game 1's answer (K
// heavier); game 2's own answer (A heavier) decides the second. No answer fits both.
TEST(HelpMethod, WeighingsMadeWithTwoAnswersCanLeaveNoAnswer) {
  StartedGame game;
  Harness& h = game.h;
  h.scriptAnswers({"KH", "AH"});
  h.pressF(1);
  h.settle();
  newGameByKey(h);
  h.pressF(2);
  ASSERT_TRUE(h.runUntilInput());
  for (const char* line : {"1", "K", "A"}) h.answer(line);
  ASSERT_EQ(h.waiting(), Engine::Waiting::Key);
  h.type("x");
  h.settle();
  ASSERT_TRUE(playWeighing(h, "A", "B"));
  ASSERT_EQ(answerOf(h.program.state, 2), "AH");

  showHelp(h);
  EXPECT_NE(pageRowWith(h, "Game 2: answers left"), 0);
  EXPECT_NE(pageRowWith(h, "left  0 best  1"), 0);
  EXPECT_NE(pageRowWith(h, "No answer fits all these weighings."), 0);
}

}  // namespace
