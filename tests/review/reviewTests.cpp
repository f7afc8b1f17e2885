// The game review: what it replays for played, unplayed and out-of-range games, and how it ends.
#include <gtest/gtest.h>

#include "reviewScript.h"

namespace {

struct ReviewOfOneGame : ::testing::Test {
  // Game 1: two weighings, the first typed in lower case, then solved as "c" and "h". The odd
  // ball is on none of the pans in the second weighing, so it comes out level.
  void SetUp() override {
    Harness& h = game.h;
    h.program.display.scriptRandom({0.2f, 0.7f});
    ASSERT_TRUE(playWeighing(h, "cab", "DEF"));
    answer = answerOf(h.program.state, 1);
    ASSERT_EQ(answer.size(), 2u);
    const char odd = answer[0];
    std::string quiet;  // four balls that are not the odd one
    for (char c = 'A'; quiet.size() < 4; ++c) {
      if (c != odd) quiet += c;
    }
    ASSERT_TRUE(playWeighing(h, quiet.substr(0, 2), quiet.substr(2, 2)));
    ASSERT_TRUE(solve(h, "c", "h"));
  }
  StartedGame game;
  std::string answer;
};

TEST_F(ReviewOfOneGame, ReplaysEveryWeighingInUpperCaseWithItsNumberAndMarks) {
  Harness& h = game.h;
  const Framebuffer before = h.program.display.framebuffer();
  ASSERT_TRUE(startReview(h, "1"));
  EXPECT_TRUE(onlyReviewAreasChanged(before, h));
  // Row 20: number, left letters from column 10, right letters from column 24.
  EXPECT_EQ(textAt(h, 20, 4, 3), " 1 ");
  EXPECT_EQ(textAt(h, 20, 10, 6), "C A B ");
  EXPECT_EQ(textAt(h, 20, 24, 6), "D E F ");
  EXPECT_EQ(h.program.display.cell(20, 5).colour, 11);
  EXPECT_EQ(h.program.display.cell(20, 10).colour, 14);
  EXPECT_EQ(h.program.display.cell(20, 24).colour, 12);
  // The second weighing was level: "--" in columns 38 and 39, nothing behind the number.
  EXPECT_EQ(textAt(h, 21, 4, 3), " 2 ");
  EXPECT_TRUE(cellsBlank(h, 21, 7, 8));
  EXPECT_EQ(textAt(h, 21, 38, 2), "--");
  EXPECT_EQ(h.program.display.cell(21, 38).colour, 9);
  // The first weighing's mark stands beside the pan that went down, or is "--".
  const std::string left = leftMarkLogOf(h.program.state, 1, 1);
  const std::string right = rightMarkLogOf(h.program.state, 1, 1);
  if (!left.empty()) {
    EXPECT_EQ(textAt(h, 20, 7, 2), "\\/");
    EXPECT_TRUE(cellsBlank(h, 20, 38, 39));
  } else {
    EXPECT_EQ(textAt(h, 20, 38, 2), right.substr(right.size() - 2));
    EXPECT_TRUE(cellsBlank(h, 20, 7, 8));
  }
  EXPECT_TRUE(cellsBlank(h, 22, 4, 40));
}

TEST_F(ReviewOfOneGame, AnswerLineShowsTheAnswerAndWhatThePlayerSaid) {
  Harness& h = game.h;
  ASSERT_TRUE(startReview(h, "1"));
  EXPECT_EQ(textAt(h, 23, 43, 12), "Answer is " + answer);
  EXPECT_EQ(h.program.display.cell(23, 43).colour, 11);
  EXPECT_EQ(textAt(h, 23, 60, 14), "Player said CH");
  EXPECT_EQ(h.program.display.cell(23, 60).colour, 9);
}

TEST_F(ReviewOfOneGame, KeyStartsTheNextGameWithTheStartUpScreen) {
  Harness& h = game.h;
  ASSERT_TRUE(startReview(h, "1"));
  EXPECT_EQ(h.program.state.scaleLoaded, 1);
  EXPECT_EQ(h.program.state.recordFrameDrawn, 0);
  h.type(" ");
  h.settle();
  EXPECT_EQ(h.program.state.gameNo, 2);
  EXPECT_EQ(h.program.state.weighNo, 0);
  EXPECT_EQ(h.program.state.scaleLoaded, 0);
  // The whole start-up screen is built again: below the title line it is a fresh start's.
  StartedGame fresh;
  EXPECT_TRUE(samePixelsFrom(h, fresh.h, belowTitleFramePx));
  // Reviewing the current game ended it: its rows are kept, the new game has none.
  EXPECT_EQ(weighCountOf(h.program.state, 1), 2);
  EXPECT_EQ(weighCountOf(h.program.state, 2), 0);
}

TEST_F(ReviewOfOneGame, HalvesRoundToTheEvenGame) {
  Harness& h = game.h;
  newGameByKey(h);                           // game 2: unplayed
  ASSERT_TRUE(playWeighing(h, "A", "B"));   // game 2 gets one weighing
  newGameByKey(h);                           // game 3
  ASSERT_TRUE(playWeighing(h, "K", "L"));
  newGameByKey(h);                           // game 4
  ASSERT_TRUE(playWeighing(h, "G", "H"));
  struct Case {
    const char* line;
    const char* leftLetter;  // of the first weighing of the game replayed
  };
  const Case cases[] = {{"2.5", "A"}, {"3.5", "G"}, {" 3", "K"}, {"1.4", "C"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_TRUE(startReview(h, c.line));
    EXPECT_EQ(textAt(h, 20, 10, 1), c.leftLetter);
    h.type(" ");
    h.settle();
  }
}

TEST_F(ReviewOfOneGame, GamesWithoutARecordShowAnUnplayedGame) {
  Harness& h = game.h;
  newGameByKey(h);  // game 2 exists but has nothing in it
  // Eight reviews, so that game 1 is still among the ten most recent games at the end.
  const char* lines[] = {"", "game one", "0", "2", "10", "-1", "1e9", "&H7FFF"};
  for (const char* line : lines) {
    SCOPED_TRACE(std::string("line \"") + line + "\"");
    ASSERT_TRUE(startReview(h, line));
    EXPECT_TRUE(replayRowsBlank(h));
    EXPECT_EQ(textAt(h, 23, 43, 10), "Answer is ");
    EXPECT_TRUE(cellsBlank(h, 23, 53, 59));
    EXPECT_EQ(textAt(h, 23, 60, 15), "Player said ZIP");
    h.type(" ");
    h.settle();
  }
  // Game 1's record is untouched by all of that.
  ASSERT_EQ(h.program.state.gameNo, 10);
  EXPECT_EQ(weighCountOf(h.program.state, 1), 2);
}

TEST_F(ReviewOfOneGame, UnsolvedGameShowsZip) {
  Harness& h = game.h;
  newGameByKey(h);
  ASSERT_TRUE(playWeighing(h, "A", "B"));
  ASSERT_TRUE(startReview(h, "2"));
  EXPECT_EQ(textAt(h, 23, 60, 15), "Player said ZIP");
  EXPECT_EQ(textAt(h, 20, 10, 1), "A");
}

TEST_F(ReviewOfOneGame, ThreeInsideAReviewStartsANewReview) {
  Harness& h = game.h;
  ASSERT_TRUE(startReview(h, "1"));
  const float gameBefore = h.program.state.gameNo;
  const std::size_t depthBefore = h.depth();
  ASSERT_TRUE(startReview(h, "nothing"));
  EXPECT_EQ(h.depth(), depthBefore + 1);
  EXPECT_TRUE(replayRowsBlank(h));
  EXPECT_EQ(textAt(h, 18, 28, 20), "Review which game ? ");
  h.type(" ");
  h.settle();
  EXPECT_EQ(h.program.state.gameNo, gameBefore + 1);
}

// A weighing broken off by a command key replays the letters that were entered; one whose
// logged count is not a count a weighing can have replays none.
TEST(ReviewOfBrokenOffWeighings, ReplaysWhatWasEnteredAndNothingForABadCount) {
  StartedGame game;
  Harness& h = game.h;
  h.pressF(1);
  h.settle();
  h.pressF(2);
  ASSERT_TRUE(h.runUntilInput());
  h.answer("2");
  h.answer("b");
  h.answer("A");
  h.pressF(9);  // acts after the Enter of an empty right entry: the right pan stays empty
  h.type("\r");
  h.settle();
  ASSERT_EQ(h.program.state.gameNo, 2);
  h.pressF(1);
  h.settle();
  h.pressF(2);
  ASSERT_TRUE(h.runUntilInput());
  h.answer("99");  // refused, and logged: replayed, it would run far beyond the panel's row
  ASSERT_EQ(ballsLogOf(h.program.state, 2, 1), 99);
  h.pressF(9);
  h.type("\r");
  h.settle();

  Framebuffer before = h.program.display.framebuffer();
  ASSERT_TRUE(startReview(h, "1"));
  EXPECT_TRUE(onlyReviewAreasChanged(before, h));
  EXPECT_EQ(textAt(h, 20, 4, 3), " 1 ");
  EXPECT_EQ(textAt(h, 20, 10, 4), "B A ");
  EXPECT_TRUE(cellsBlank(h, 20, 24, 40));
  h.type(" ");
  h.settle();
  before = h.program.display.framebuffer();
  ASSERT_TRUE(startReview(h, "2"));
  EXPECT_TRUE(onlyReviewAreasChanged(before, h));
  EXPECT_EQ(textAt(h, 20, 4, 3), " 1 ");
  EXPECT_TRUE(cellsBlank(h, 20, 7, 40));
  EXPECT_TRUE(cellsBlank(h, 21, 4, 40));
}

}  // namespace
