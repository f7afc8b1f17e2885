// Twelve games in a row, then reviews: the ten most recent games are kept, and every review uses
// up a game number and the row that number takes over.
#include <gtest/gtest.h>

#include "reviewScript.h"

namespace {

// Game g weighs ball "A" + g - 1 against the ball after it (game 12: L against A).
std::string leftBallOf(int g) { return std::string(1, static_cast<char>('A' + g - 1)); }
std::string rightBallOf(int g) { return std::string(1, static_cast<char>('A' + g % 12)); }

TEST(TenRecentGames, ReviewsShowTheGamesStillKeptAndAnUnplayedGameForOlderOnes) {
  StartedGame game;
  Harness& h = game.h;
  std::string answers[13];
  for (int g = 1; g <= 12; ++g) {
    ASSERT_EQ(h.program.state.gameNo, g);
    ASSERT_TRUE(playWeighing(h, leftBallOf(g), rightBallOf(g))) << "game " << g;
    answers[g] = answerOf(h.program.state, g);
    if (g % 2 == 0) {
      ASSERT_TRUE(solve(h, leftBallOf(g), "H"));
    }
    if (g < 12) newGameByKey(h);
  }

  struct Case {
    int reviewed;
    bool kept;
  };
  // Game 3 first: the review of it ends game 12, and game 13 then takes over game 3's row.
  const Case cases[] = {{3, true}, {12, true}, {11, true}, {1, false}, {2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("review of game " + std::to_string(c.reviewed));
    const float gameBefore = h.program.state.gameNo;
    ASSERT_TRUE(startReview(h, std::to_string(c.reviewed)));
    if (c.kept) {
      EXPECT_EQ(textAt(h, 20, 4, 3), " 1 ");
      EXPECT_EQ(textAt(h, 20, 10, 2), leftBallOf(c.reviewed) + " ");
      EXPECT_EQ(textAt(h, 20, 24, 2), rightBallOf(c.reviewed) + " ");
      EXPECT_EQ(textAt(h, 23, 43, 12), "Answer is " + answers[c.reviewed]);
      const std::string said = c.reviewed % 2 == 0 ? leftBallOf(c.reviewed) + "H" : "ZIP";
      EXPECT_EQ(textAt(h, 23, 60, 12 + static_cast<int>(said.size())), "Player said " + said);
    } else {
      EXPECT_TRUE(replayRowsBlank(h));
      EXPECT_TRUE(cellsBlank(h, 23, 53, 59));
      EXPECT_EQ(textAt(h, 23, 60, 15), "Player said ZIP");
    }
    h.type(" ");
    h.settle();
    EXPECT_EQ(h.program.state.gameNo, gameBefore + 1);
  }
}

}  // namespace
