// Reading a game's weighings from its tables for the help page, the way the review reads them,
// and knowing which game's record is on screen.
#include <gtest/gtest.h>

#include <memory>

#include "program/review/methodRecord.h"

namespace {

struct Logged {
  int weighing;
  int count;
  std::string left;  // one entry per character; '_' stands for an empty entry
  std::string right;
  std::string leftMark;
  std::string rightMark;
};

void logWeighing(GameState& state, float game, const Logged& logged) {
  const float w = static_cast<float>(logged.weighing);
  setBallsLog(state, game, w, static_cast<std::int16_t>(logged.count));
  for (std::size_t i = 0; i < logged.left.size(); ++i) {
    const float slot = static_cast<float>(i + 1);
    if (logged.left[i] != '_') setLeftLog(state, game, slot, w, std::string(1, logged.left[i]));
    if (i < logged.right.size() && logged.right[i] != '_')
      setRightLog(state, game, slot, w, std::string(1, logged.right[i]));
  }
  setLeftMarkLog(state, game, w, logged.leftMark);
  setRightMarkLog(state, game, w, logged.rightMark);
}

TEST(MethodRecord, ReadsTheFinishedWeighingsAndNamesTheOthers) {
  auto state = std::make_unique<GameState>();
  state->gameNo = 2;
  const Logged logged[] = {
      {1, 4, "abcd", "EFGH", "", "--"},  // typed in lower case
      {2, 3, "IJK", "ABC", " \\/", ""},  // left pan down
      {3, 9, "", "", "", ""},            // a refused count, then broken off
      {4, 2, "A_", "__", "", ""},        // broken off during the entry
      {5, 1, "L", "K", "", "\\/"},       // right pan down
      {6, 2, "AB", "CA", "", "--"},      // a letter on both pans: no entry the game takes
      {7, 1, "k", "l", "", "--"},
  };
  for (const Logged& weighing : logged) logWeighing(*state, 1, weighing);
  setWeighCount(*state, 1, 8);  // the eighth start went to solving and logged nothing

  const GameRecord record = recordOfGame(*state, 1);
  EXPECT_EQ(record.game, 1);
  struct Expected {
    int number;
    const char* left;
    const char* right;
    ScaleOutcome outcome;
  };
  const Expected expected[] = {
      {1, "ABCD", "EFGH", ScaleOutcome::Level},
      {2, "IJK", "ABC", ScaleOutcome::LeftDown},
      {5, "L", "K", ScaleOutcome::RightDown},
      {7, "K", "L", ScaleOutcome::Level},
  };
  ASSERT_EQ(record.weighings.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].number);
    EXPECT_EQ(record.weighings[i].number, expected[i].number);
    EXPECT_EQ(record.weighings[i].left, expected[i].left);
    EXPECT_EQ(record.weighings[i].right, expected[i].right);
    EXPECT_EQ(record.weighings[i].outcome, expected[i].outcome);
  }
  EXPECT_EQ(record.unfinished, (std::vector<int>{3, 4, 6}));
}

TEST(MethodRecord, AWeighingWithoutExactlyOneMarkIsNotFinished) {
  struct Case {
    const char* name;
    std::string leftMark;
    std::string rightMark;
    bool finished;
  };
  const Case cases[] = {
      {"no mark: the outcome was not reached", "", "", false},
      {"left and right marks", " \\/", "\\/", false},
      {"left and level marks", " \\/", "--", false},
      {"left mark alone", " \\/", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = std::make_unique<GameState>();
    state->gameNo = 1;
    setWeighCount(*state, 1, 1);
    logWeighing(*state, 1, {1, 1, "A", "B", c.leftMark, c.rightMark});
    const GameRecord record = recordOfGame(*state, 1);
    EXPECT_EQ(record.weighings.size(), c.finished ? 1u : 0u);
    EXPECT_EQ(record.unfinished.size(), c.finished ? 0u : 1u);
  }
}

TEST(MethodRecord, TheGameOnScreenIsTheReviewedOneUntilNewOrTheNextOutcome) {
  struct Case {
    const char* name;
    float gameNo;
    float reviewShownInGame;
    float recordFrameDrawn;
    float reviewGame;
    int expected;
  };
  const Case cases[] = {
      {"no review yet", 3, 0, 0, 0, 3},
      {"a review's closing wait", 3, 3, 0, 1, 1},
      {"a review of game 2.5 shows game 2", 3, 3, 0, 2.5f, 2},
      {"a weighing after the review cleared the panel", 3, 3, 1, 1, 3},
      {"a new game after the review", 4, 3, 0, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = std::make_unique<GameState>();
    state->gameNo = c.gameNo;
    state->reviewShownInGame = c.reviewShownInGame;
    state->recordFrameDrawn = c.recordFrameDrawn;
    state->reviewGame = c.reviewGame;
    EXPECT_EQ(gameOnScreen(*state), c.expected);
  }
}

}  // namespace
