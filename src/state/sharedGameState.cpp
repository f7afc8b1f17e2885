/*
 * Copies one game between its table row and a SharedGame, with sharedGameOf reading and
 * storeSharedGame writing the same cells in mirror order. Marks are read through recordedMark and
 * written as the texts it recognises, so a stored game reads back with the same marks. Slots and
 * weighings count from 1 in the tables and from 0 in the SharedGame.
 */
#include "state/sharedGameState.h"

#include "display/rounding.h"
#include "state/recordReading.h"

namespace {

// RecordedMark::None is a valid value to share, whereas an empty optional says that the cells
// cannot be expressed at all.
std::optional<SharedMark> sharedMark(RecordedMark mark) {
  switch (mark) {
    case RecordedMark::None:
      return SharedMark::None;
    case RecordedMark::LeftDown:
      return SharedMark::LeftDown;
    case RecordedMark::RightDown:
      return SharedMark::RightDown;
    case RecordedMark::Level:
      return SharedMark::Level;
    case RecordedMark::Unreadable:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<SharedGame> sharedGameOf(const GameState& s, float game) {
  if (!s.gameRow(game) || answerOf(s, game).empty()) return std::nullopt;
  SharedGame shared;
  shared.answer = answerOf(s, game);
  shared.playerBall = playerBallOf(s, game);
  shared.playerHeavyLight = playerHeavyLightOf(s, game);
  // The loop below stops at maxRecordedWeighings, so a start beyond it survives in this flag
  // alone.
  shared.eighthWentToSolving = weighCountOf(s, game) > maxRecordedWeighings;
  const int g = roundHalfEven(game);
  for (int w = 1; w <= recordedWeighings(s, g); ++w) {
    const auto weighing = static_cast<float>(w);
    SharedWeighing record;
    record.loggedCount = ballsLogOf(s, game, weighing);
    for (int slot = 1; slot <= maxBallsPerSide; ++slot) {
      record.left[static_cast<std::size_t>(slot - 1)] = leftLogOf(s, game, static_cast<float>(slot), weighing);
      record.right[static_cast<std::size_t>(slot - 1)] = rightLogOf(s, game, static_cast<float>(slot), weighing);
    }
    const auto mark = sharedMark(recordedMark(s, g, w));
    // One unreadable mark gives up the whole game, not just its weighing.
    if (!mark) return std::nullopt;
    record.mark = *mark;
    shared.weighings.push_back(record);
  }
  return shared;
}

void storeSharedGame(GameState& s, float game, const SharedGame& shared) {
  if (!s.gameRow(game)) return;
  // Has to come before the setters: a weighing with SharedMark::None writes no mark cell and
  // relies on the cells being empty already.
  s.clearGameRow(game);
  setAnswer(s, game, shared.answer);
  // Everything after the answer's first character. The answer must not be empty, since substr(1)
  // would then throw; sharedGameOf returns no game with an empty one.
  setAnswerHeavyLight(s, game, shared.answer.substr(1));
  setPlayerBall(s, game, shared.playerBall);
  setPlayerHeavyLight(s, game, shared.playerHeavyLight);
  const auto weighings = static_cast<std::int16_t>(shared.weighings.size());
  // A full record with the flag set stores maxRecordedWeighings + 1, which sharedGameOf turns back
  // into the flag.
  setWeighCount(s, game, static_cast<std::int16_t>(weighings + (shared.eighthWentToSolving ? 1 : 0)));
  for (int w = 1; w <= weighings; ++w) {
    const SharedWeighing& record = shared.weighings[static_cast<std::size_t>(w - 1)];
    const auto weighing = static_cast<float>(w);
    setBallsLog(s, game, weighing, record.loggedCount);
    for (int slot = 1; slot <= maxBallsPerSide; ++slot) {
      setLeftLog(s, game, static_cast<float>(slot), weighing, record.left[static_cast<std::size_t>(slot - 1)]);
      setRightLog(s, game, static_cast<float>(slot), weighing, record.right[static_cast<std::size_t>(slot - 1)]);
    }
    if (record.mark == SharedMark::LeftDown) setLeftMarkLog(s, game, weighing, std::string(leftDownMark));
    if (record.mark == SharedMark::RightDown) setRightMarkLog(s, game, weighing, std::string(rightDownMark));
    if (record.mark == SharedMark::Level) setRightMarkLog(s, game, weighing, std::string(levelMark));
  }
}

std::optional<std::string> shareCodeOf(const GameState& s, float game) {
  const auto shared = sharedGameOf(s, game);
  // None can come from either step: no shareable record, or makeShareCode returning none for it.
  return shared ? makeShareCode(*shared) : std::nullopt;
}

bool gameSolved(const GameState& s, float game) {
  return !playerBallOf(s, game).empty() || !playerHeavyLightOf(s, game).empty();
}

bool gameRecorded(const GameState& s, float game) {
  return !answerOf(s, game).empty() || weighCountOf(s, game) > 0 || gameSolved(s, game);
}
