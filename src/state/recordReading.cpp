/*
 * Turns the raw cells of a game's log into values callers can act on, without changing the state.
 * Marks go from text to a RecordedMark and from there to an outcome, while pan entries take their
 * number from lettersShown and their spelling from entryShown. Counts outside their range are
 * brought into it here, so a loop over the results needs no check of its own.
 */
#include "state/recordReading.h"

#include <algorithm>

namespace {

float real(int value) { return static_cast<float>(value); }

}  // namespace

RecordedMark recordedMark(const GameState& state, int game, int weighing) {
  const std::string& left = leftMarkLogOf(state, real(game), real(weighing));
  const std::string& right = rightMarkLogOf(state, real(game), real(weighing));
  if (left.empty() && right.empty()) return RecordedMark::None;
  // Both cells must match whole: the left mark starts with a blank, so a bare "\/" in the left
  // cell comes out Unreadable.
  if (left == leftDownMark && right.empty()) return RecordedMark::LeftDown;
  if (left.empty() && right == rightDownMark) return RecordedMark::RightDown;
  if (left.empty() && right == levelMark) return RecordedMark::Level;
  return RecordedMark::Unreadable;
}

std::optional<ScaleOutcome> recordedOutcome(const GameState& state, int game, int weighing) {
  switch (recordedMark(state, game, weighing)) {
    case RecordedMark::LeftDown:
      return ScaleOutcome::LeftDown;
    case RecordedMark::RightDown:
      return ScaleOutcome::RightDown;
    case RecordedMark::Level:
      return ScaleOutcome::Level;
    case RecordedMark::None:
    case RecordedMark::Unreadable:
      break;
  }
  return std::nullopt;
}

int recordedWeighings(const GameState& state, int game) {
  // A count one above the limit yields the limit, a negative one 0.
  return std::clamp<int>(weighCountOf(state, real(game)), 0, maxRecordedWeighings);
}

std::vector<std::string> entriesShown(const GameState& state, PanLogReader logOf, int game, int weighing) {
  std::vector<std::string> entries;
  const int count = lettersShown(ballsLogOf(state, real(game), real(weighing)));
  for (int slot = 1; slot <= count; ++slot) entries.push_back(entryShown(logOf(state, real(game), real(slot), real(weighing))));
  return entries;
}

std::string markShown(const std::string& mark) {
  // size() is unsigned, so without the length test a one-character mark would wrap the start
  // position and make substr throw.
  return mark.size() <= 2 ? mark : mark.substr(mark.size() - 2);
}

std::string entryShown(const std::string& entry) {
  std::string shown = entry;
  for (char& c : shown) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return shown;
}

int lettersShown(int loggedCount) {
  return loggedCount >= 1 && loggedCount <= maxBallsPerSide ? loggedCount : 0;
}
