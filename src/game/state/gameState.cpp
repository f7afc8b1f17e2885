#include "game/state/gameState.h"

#include <algorithm>
#include <limits>

#include "screen/display/rounding.h"

namespace {

// Where writes to a cell that does not exist go; emptied before each use so reads see nothing.
template <class T>
T& scratch() {
  static T value{};
  value = T{};
  return value;
}

std::optional<int> indexIn(float value, int size) {
  const int index = roundHalfEven(value);
  if (index < 0 || index >= size) return std::nullopt;
  return index;
}

template <class T, std::size_t N>
T& gameCell(GameState& s, std::array<T, N>& table, float game) {
  const auto row = s.gameRow(game);
  return row ? table[static_cast<std::size_t>(*row)] : scratch<T>();
}

template <class T, std::size_t N, std::size_t M>
T& gameCell2(GameState& s, std::array<std::array<T, M>, N>& table, float game, float second) {
  const auto row = s.gameRow(game);
  const auto column = indexIn(second, static_cast<int>(M));
  if (!row || !column) return scratch<T>();
  return table[static_cast<std::size_t>(*row)][static_cast<std::size_t>(*column)];
}

using SlotTable = std::array<std::array<std::array<std::string, weighingRows>, slotCount>, gameRows>;

std::string& logCell(GameState& s, SlotTable& table, float game, float slot, float weighing) {
  const auto row = s.gameRow(game);
  const auto slotIndex = indexIn(slot, slotCount);
  const auto weighingIndex = indexIn(weighing, weighingRows);
  if (!row || !slotIndex || !weighingIndex) return scratch<std::string>();
  return table[static_cast<std::size_t>(*row)][static_cast<std::size_t>(*slotIndex)]
              [static_cast<std::size_t>(*weighingIndex)];
}

}  // namespace

std::optional<int> GameState::gameRow(float game) const {
  const int g = roundHalfEven(game);
  const int current = roundHalfEven(gameNo);
  if (g < 1 || g > current || current - g >= gameRows - 1) return std::nullopt;
  return (g - 1) % (gameRows - 1) + 1;
}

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

std::string& answerOf(GameState& s, float game) { return gameCell(s, s.answer, game); }
std::string& answerHeavyLightOf(GameState& s, float game) { return gameCell(s, s.answerHeavyLight, game); }
std::string& playerBallOf(GameState& s, float game) { return gameCell(s, s.playerBall, game); }
std::string& playerHeavyLightOf(GameState& s, float game) { return gameCell(s, s.playerHeavyLight, game); }
std::int16_t& weighCountOf(GameState& s, float game) { return gameCell(s, s.weighCount, game); }

std::int16_t& ballsLogOf(GameState& s, float game, float weighing) {
  return gameCell2(s, s.ballsLog, game, weighing);
}
std::string& leftMarkLogOf(GameState& s, float game, float weighing) {
  return gameCell2(s, s.leftMarkLog, game, weighing);
}
std::string& rightMarkLogOf(GameState& s, float game, float weighing) {
  return gameCell2(s, s.rightMarkLog, game, weighing);
}
std::string& leftPanOf(GameState& s, float game, float slot) { return gameCell2(s, s.leftPan, game, slot); }
std::string& rightPanOf(GameState& s, float game, float slot) { return gameCell2(s, s.rightPan, game, slot); }

std::string& leftLogOf(GameState& s, float game, float slot, float weighing) {
  return logCell(s, s.leftLog, game, slot, weighing);
}
std::string& rightLogOf(GameState& s, float game, float slot, float weighing) {
  return logCell(s, s.rightLog, game, slot, weighing);
}

std::int16_t toInt16(float value) {
  const int rounded = roundHalfEven(value);
  return static_cast<std::int16_t>(std::clamp<int>(rounded, std::numeric_limits<std::int16_t>::min(),
                                                   std::numeric_limits<std::int16_t>::max()));
}
