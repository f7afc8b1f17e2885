// The game state's rounding and its table access, which must never leave a table.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "state/gameState.h"
#include "display/rounding.h"

namespace {

// Ties are exact binary floats, so 2.5 and 3.5 really lie halfway: 2.5 goes down to 2 and 3.5 up
// to 4, both even, while 2.4999 is no tie and simply takes the nearest integer. NaN must give 0
// and the infinities the int limits, because C++ leaves a direct cast of such values to int
// undefined.
TEST(Rounding, HalvesGoToTheEvenNeighbourAndExtremesAreClamped) {
  struct Case {
    float value;
    int expected;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {{2.5f, 2},   {3.5f, 4},        {10.5f, 10},
                        {-2.5f, -2}, {2.4999f, 2},     {2.6f, 3},
                        {0.0f, 0},   {std::nanf(""), 0}, {inf, std::numeric_limits<int>::max()},
                        {-inf, std::numeric_limits<int>::min()}};
  for (const Case& c : cases) {
    EXPECT_EQ(roundHalfEven(c.value), c.expected) << "value " << c.value;
  }
}

TEST(Rounding, Int16CellsTakeTheRoundedValueClampedToTheirRange) {
  EXPECT_EQ(toInt16(4.0f), 4);
  EXPECT_EQ(toInt16(2.5f), 2);
  // 1e9 fits in an int, so clamping to the int range alone would not catch it; the 16-bit limit
  // has to be applied before the value is narrowed.
  EXPECT_EQ(toInt16(1e9f), 32767);
  EXPECT_EQ(toInt16(-1e9f), -32768);
}

TEST(GameState, StartsWithEveryFieldZeroOrEmpty) {
  const GameState state;
  EXPECT_EQ(state.gameNo, 0);
  EXPECT_EQ(state.weighNo, 0);
  EXPECT_EQ(state.puzzleReady + state.weighArmed + state.scaleLoaded + state.recordFrameDrawn +
                state.skipLogo + state.tiltLeft + state.tiltRight + state.markWritten,
            0);
  for (const auto& answer : state.answer) EXPECT_TRUE(answer.empty());
  for (auto count : state.weighCount) EXPECT_EQ(count, 0);
}

TEST(GameState, TheTenMostRecentGamesHaveRowsAndOthersNone) {
  struct Case {
    float gameNo;
    float game;
    std::optional<int> row;
  };
  // Rows 1 to 10 are reused in turn, so game g sits in row (g - 1) % 10 + 1: game 11 takes row 1
  // and game 20 row 10. A game has a row only from gameNo - 9 up to gameNo, hence at game 12 game
  // 3 still has one and game 2 does not. Fractions are rounded half to even first: 2.5 becomes
  // game 2, but 3.5 becomes game 4, which is past game 3.
  const Case cases[] = {
      {1, 1, 1},   {1, 0, std::nullopt},  {1, 2, std::nullopt},  {10, 10, 10}, {10, 1, 1},
      {11, 11, 1}, {11, 1, std::nullopt}, {11, 2, 2},            {12, 3, 3},   {12, 2, std::nullopt},
      {25, 20, 10}, {3, -1, std::nullopt}, {3, 2.5f, 2},         {3, 3.5f, std::nullopt},
  };
  for (const Case& c : cases) {
    GameState state;
    state.gameNo = c.gameNo;
    EXPECT_EQ(state.gameRow(c.game), c.row) << "gameNo " << c.gameNo << ", game " << c.game;
  }
}

TEST(GameState, CellsOutsideTheTablesReadEmptyAndTakeNoWrites) {
  GameState state;
  // With gameNo at 3, only games 1 to 3 have rows, which is what makes game 4 a missing cell
  // below.
  state.gameNo = 3;
  setAnswer(state, 3, "CH");
  setAnswer(state, 4, "written nowhere");  // a game that has not begun
  setBallsLog(state, 3, 8, 6);             // weighing row 8 does not exist
  setLeftLog(state, 3, 7, 1, "x");         // slot 7 does not exist
  setRightPan(state, 3, -1, "y");
  EXPECT_EQ(answerOf(state, 3), "CH");
  EXPECT_EQ(answerOf(state, 4), "");
  EXPECT_EQ(ballsLogOf(state, 3, 8), 0);
  EXPECT_EQ(leftLogOf(state, 3, 7, 1), "");
  EXPECT_EQ(rightPanOf(state, 3, -1), "");
  // Reads the table itself, so that a setter and a getter agreeing on a wrong row cannot hide the
  // mistake.
  EXPECT_EQ(state.answer[3], "CH");
  // Scans row 0 as well, which no game maps to, so a refused write that was diverted to a spare
  // row would still show.
  for (int row = 0; row < gameRows; ++row) {
    if (row != 3) {
      EXPECT_EQ(state.answer[static_cast<std::size_t>(row)], "") << "row " << row;
    }
  }
}

// Compares the tables only, not single fields such as gameNo. A table added to GameState needs a
// term here and a case in the list below, or a stray write to it goes unnoticed.
bool sameTables(const GameState& a, const GameState& b) {
  return a.answer == b.answer && a.answerHeavyLight == b.answerHeavyLight && a.playerBall == b.playerBall &&
         a.playerHeavyLight == b.playerHeavyLight && a.weighCount == b.weighCount && a.ballsLog == b.ballsLog &&
         a.leftLog == b.leftLog && a.rightLog == b.rightLog && a.leftMarkLog == b.leftMarkLog &&
         a.rightMarkLog == b.rightMarkLog && a.leftPan == b.leftPan && a.rightPan == b.rightPan;
}

// Every table: a read of an index that has no cell is held while another index with no cell is
// written. The held value stays empty (two missing cells are never one shared value) and no real
// cell changes.
TEST(GameState, TwoCellsThatDoNotExistNeverShareAValue) {
  struct Case {
    const char* table;
    // The result is a string by value, copied when the lambda returns and so after the write. If a
    // getter hands out a reference to a shared placeholder, and a setter writes to that
    // placeholder, the copy shows "x" or 5 instead of an empty cell.
    std::string (*holdReadWriteOther)(GameState&);  // gives what the held read shows after the write
  };
  // The loop sets gameNo to 3, so games -1, 0, 4 and 9 have no row; within game 3 the missing
  // cells come from weighing 8 or slots -1 and 7. Each case reads one missing index and writes a
  // different one, since the point is that the two must not meet in one value.
  const Case cases[] = {
      {"answer", [](GameState& s) { const auto& held = answerOf(s, 0); setAnswer(s, 4, "x"); return held; }},
      {"answerHeavyLight",
       [](GameState& s) { const auto& held = answerHeavyLightOf(s, -1); setAnswerHeavyLight(s, 4, "x"); return held; }},
      {"playerBall", [](GameState& s) { const auto& held = playerBallOf(s, 9); setPlayerBall(s, 4, "x"); return held; }},
      {"playerHeavyLight",
       [](GameState& s) { const auto& held = playerHeavyLightOf(s, 0); setPlayerHeavyLight(s, 4, "x"); return held; }},
      {"weighCount",
       [](GameState& s) { const auto& held = weighCountOf(s, 0); setWeighCount(s, 4, 5); return std::to_string(held); }},
      {"ballsLog",
       [](GameState& s) { const auto& held = ballsLogOf(s, 3, -1); setBallsLog(s, 3, 8, 5); return std::to_string(held); }},
      {"leftLog", [](GameState& s) { const auto& held = leftLogOf(s, 3, 1, 8); setLeftLog(s, 3, 7, 1, "x"); return held; }},
      {"rightLog", [](GameState& s) { const auto& held = rightLogOf(s, 3, 7, 1); setRightLog(s, 3, 1, 8, "x"); return held; }},
      {"leftMarkLog",
       [](GameState& s) { const auto& held = leftMarkLogOf(s, 4, 1); setLeftMarkLog(s, 3, 8, "x"); return held; }},
      {"rightMarkLog",
       [](GameState& s) { const auto& held = rightMarkLogOf(s, 3, 8); setRightMarkLog(s, 4, 1, "x"); return held; }},
      {"leftPan", [](GameState& s) { const auto& held = leftPanOf(s, 3, -1); setLeftPan(s, 3, 7, "x"); return held; }},
      {"rightPan", [](GameState& s) { const auto& held = rightPanOf(s, 3, 7); setRightPan(s, 3, -1, "x"); return held; }},
  };
  for (const Case& c : cases) {
    GameState state;
    state.gameNo = 3;
    // Copied before the lambda runs, so a change made by the read or by the write shows in the
    // comparison.
    const GameState untouched = state;
    const std::string held = c.holdReadWriteOther(state);
    // Text tables read as "" when a cell is missing, the two count tables as 0, which to_string
    // turns into "0".
    EXPECT_TRUE(held == "" || held == "0") << c.table << " shows " << held;
    EXPECT_TRUE(sameTables(state, untouched)) << c.table;
  }
}

TEST(GameState, ClearingAGameRowEmptiesEveryTableOfThatRowOnly) {
  GameState state;
  state.gameNo = 11;
  // Set directly in the table, because at gameNo 11 game 1 no longer has a row and setAnswer would
  // drop the write.
  state.answer[1] = "AL";  // left by game 1
  state.weighCount[1] = 3;
  state.leftLog[1][2][3] = "b";
  // Row 2 belongs to game 2, which is still among the ten most recent at game 11, so clearing must
  // leave it alone.
  state.answer[2] = "BH";
  // The argument is a game number, not a row: game 11 maps to row 1, where the leftovers of game 1
  // lie.
  state.clearGameRow(11);
  EXPECT_EQ(state.answer[1], "");
  EXPECT_EQ(state.weighCount[1], 0);
  EXPECT_EQ(state.leftLog[1][2][3], "");
  EXPECT_EQ(state.answer[2], "BH");
}

}  // namespace
