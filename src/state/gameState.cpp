/*
 * Turns the float indexes that routines pass into checked table cells. Getters and setters share
 * one path: gameRow picks the row, the cell helpers narrow it by slot or weighing and give null
 * once an index has no place, and readOrEmpty or writeIfCell turns that null into an empty value
 * or a dropped write. Which games have a row depends on gameNo, so it must already have reached a
 * game's number before that game's cells can be written.
 */
#include "state/gameState.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "display/rounding.h"

namespace {

// What a read of a cell that does not exist gives. Constant, so sharing it aliases nothing.
template <class T>
const T& noCell() {
  // One static for each type, "" or 0, so the returned reference stays valid after the call.
  static const T value{};
  return value;
}

template <class T>
const T& readOrEmpty(const T* cell) {
  return cell ? *cell : noCell<T>();
}

template <class T>
void writeIfCell(T* cell, T value) {
  if (cell) *cell = std::move(value);
}

// Rounds before checking the range: with size 8, an index of 7.4 gives 7, while 7.6 gives 8 and is
// refused.
std::optional<std::size_t> indexIn(float value, int size) {
  const int index = roundHalfEven(value);
  if (index < 0 || index >= size) return std::nullopt;
  return static_cast<std::size_t>(index);
}

// The cell of game `game` (and of the further indexes) in `table`, or null when there is none.
// `Table` is const when the state is, so one lookup serves reads and writes.
template <class Table>
auto* gameCell(const GameState& s, Table& table, float game) {
  const auto row = s.gameRow(game);
  return row ? &table[static_cast<std::size_t>(*row)] : nullptr;
}

template <class Table>
auto* gameCell2(const GameState& s, Table& table, float game, float second) {
  const auto row = gameCell(s, table, game);
  // The bound comes from the table itself, so the same lookup serves rows of 8 weighings and rows
  // of 7 slots.
  const auto column = indexIn(second, static_cast<int>(table[0].size()));
  return row && column ? &(*row)[*column] : nullptr;
}

// The logs are stored slot first, then weighing, so gameCell2 finds the slot's array and the last
// index is checked here.
template <class Table>
auto* logCell(const GameState& s, Table& table, float game, float slot, float weighing) {
  const auto slots = gameCell2(s, table, game, slot);
  const auto weighingIndex = indexIn(weighing, weighingRows);
  return slots && weighingIndex ? &(*slots)[*weighingIndex] : nullptr;
}

}  // namespace

std::optional<int> GameState::gameRow(float game) const {
  const int g = roundHalfEven(game);
  const int current = roundHalfEven(gameNo);
  // With gameNo 12, games 3 to 12 have rows. Game 2 is refused because its row, (2 - 1) % 10 + 1 =
  // 2, now belongs to game 12; without this test old numbers would read a newer game's record.
  if (g < 1 || g > current || current - g >= gameRows - 1) return std::nullopt;
  return (g - 1) % (gameRows - 1) + 1;
}

// Unlike gameRow, this does not look at gameNo, so a row can be emptied before its game is
// current. The caller must pass the game about to use the row: clearing game 2 while 12 is current
// would empty game 12's record.
void GameState::clearGameRow(float game) {
  const int g = roundHalfEven(game);
  if (g < 1) return;
  const auto row = static_cast<std::size_t>((g - 1) % (gameRows - 1) + 1);
  answer[row].clear();
  answerHeavyLight[row].clear();
  playerBall[row].clear();
  playerHeavyLight[row].clear();
  weighCount[row] = 0;
  ballsLog[row] = {};
  leftLog[row] = {};
  rightLog[row] = {};
  leftMarkLog[row] = {};
  rightMarkLog[row] = {};
  leftPan[row] = {};
  rightPan[row] = {};
}

// The getters return a reference to the live cell, so a later set or clearGameRow shows through
// it; copy the value to keep it. An empty result does not tell a missing row from an unplayed
// game.
const std::string& answerOf(const GameState& s, float game) { return readOrEmpty(gameCell(s, s.answer, game)); }
const std::string& answerHeavyLightOf(const GameState& s, float game) {
  return readOrEmpty(gameCell(s, s.answerHeavyLight, game));
}
const std::string& playerBallOf(const GameState& s, float game) { return readOrEmpty(gameCell(s, s.playerBall, game)); }
const std::string& playerHeavyLightOf(const GameState& s, float game) {
  return readOrEmpty(gameCell(s, s.playerHeavyLight, game));
}
const std::int16_t& weighCountOf(const GameState& s, float game) { return readOrEmpty(gameCell(s, s.weighCount, game)); }
const std::int16_t& ballsLogOf(const GameState& s, float game, float weighing) {
  return readOrEmpty(gameCell2(s, s.ballsLog, game, weighing));
}
const std::string& leftLogOf(const GameState& s, float game, float slot, float weighing) {
  return readOrEmpty(logCell(s, s.leftLog, game, slot, weighing));
}
const std::string& rightLogOf(const GameState& s, float game, float slot, float weighing) {
  return readOrEmpty(logCell(s, s.rightLog, game, slot, weighing));
}
const std::string& leftMarkLogOf(const GameState& s, float game, float weighing) {
  return readOrEmpty(gameCell2(s, s.leftMarkLog, game, weighing));
}
const std::string& rightMarkLogOf(const GameState& s, float game, float weighing) {
  return readOrEmpty(gameCell2(s, s.rightMarkLog, game, weighing));
}
const std::string& leftPanOf(const GameState& s, float game, float slot) {
  return readOrEmpty(gameCell2(s, s.leftPan, game, slot));
}
const std::string& rightPanOf(const GameState& s, float game, float slot) {
  return readOrEmpty(gameCell2(s, s.rightPan, game, slot));
}

void setAnswer(GameState& s, float game, std::string value) { writeIfCell(gameCell(s, s.answer, game), std::move(value)); }
void setAnswerHeavyLight(GameState& s, float game, std::string value) {
  writeIfCell(gameCell(s, s.answerHeavyLight, game), std::move(value));
}
void setPlayerBall(GameState& s, float game, std::string value) {
  writeIfCell(gameCell(s, s.playerBall, game), std::move(value));
}
void setPlayerHeavyLight(GameState& s, float game, std::string value) {
  writeIfCell(gameCell(s, s.playerHeavyLight, game), std::move(value));
}
void setWeighCount(GameState& s, float game, std::int16_t value) { writeIfCell(gameCell(s, s.weighCount, game), value); }
void setBallsLog(GameState& s, float game, float weighing, std::int16_t value) {
  writeIfCell(gameCell2(s, s.ballsLog, game, weighing), value);
}
void setLeftLog(GameState& s, float game, float slot, float weighing, std::string value) {
  writeIfCell(logCell(s, s.leftLog, game, slot, weighing), std::move(value));
}
void setRightLog(GameState& s, float game, float slot, float weighing, std::string value) {
  writeIfCell(logCell(s, s.rightLog, game, slot, weighing), std::move(value));
}
void setLeftMarkLog(GameState& s, float game, float weighing, std::string value) {
  writeIfCell(gameCell2(s, s.leftMarkLog, game, weighing), std::move(value));
}
void setRightMarkLog(GameState& s, float game, float weighing, std::string value) {
  writeIfCell(gameCell2(s, s.rightMarkLog, game, weighing), std::move(value));
}
void setLeftPan(GameState& s, float game, float slot, std::string value) {
  writeIfCell(gameCell2(s, s.leftPan, game, slot), std::move(value));
}
void setRightPan(GameState& s, float game, float slot, std::string value) {
  writeIfCell(gameCell2(s, s.rightPan, game, slot), std::move(value));
}

// Clamps while still an int, as narrowing first would wrap: 40000 gives 32767, not -25536.
std::int16_t toInt16(float value) {
  const int rounded = roundHalfEven(value);
  return static_cast<std::int16_t>(std::clamp<int>(rounded, std::numeric_limits<std::int16_t>::min(),
                                                   std::numeric_limits<std::int16_t>::max()));
}

bool reviewOnScreen(const GameState& s) {
  // Before the first game both numbers are 0 and would match, hence the test of gameNo. Once
  // gameNo moves on, the comparison fails and the review lapses without being reset.
  return s.gameNo > 0 && s.reviewShownInGame == s.gameNo && s.recordFrameDrawn == 0;
}

// reviewGame can keep its number after the replay has gone, so it is used only while
// reviewOnScreen holds. Before any game the result is 0, which gameRow refuses.
int gameOnScreen(const GameState& s) { return roundHalfEven(reviewOnScreen(s) ? s.reviewGame : s.gameNo); }
