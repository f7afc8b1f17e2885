#include "program/review/methodRecord.h"

#include <algorithm>
#include <optional>

#include "state/recordReading.h"

namespace {

// A pan's letters as the review shows them; none if a position holds no single ball letter.
std::optional<std::string> panLetters(const std::vector<std::string>& entries) {
  std::string letters;
  for (const std::string& entry : entries) {
    if (entry.size() != 1 || entry[0] < 'A' || entry[0] >= 'A' + ballCount) return std::nullopt;
    letters += entry;
  }
  return letters;
}

bool allDifferent(std::string letters) {
  std::sort(letters.begin(), letters.end());
  return std::adjacent_find(letters.begin(), letters.end()) == letters.end();
}

}  // namespace

GameRecord recordOfGame(const GameState& state, int game) {
  GameRecord record;
  record.game = game;
  for (int w = 1; w <= recordedWeighings(state, game); ++w) {
    const auto outcome = recordedOutcome(state, game, w);
    const std::vector<std::string> leftEntries = entriesShown(state, leftLogOf, game, w);
    const auto left = panLetters(leftEntries);
    const auto right = panLetters(entriesShown(state, rightLogOf, game, w));
    if (!leftEntries.empty() && outcome && left && right && allDifferent(*left + *right)) {
      record.weighings.push_back({w, *left, *right, *outcome});
    } else {
      record.unfinished.push_back(w);
    }
  }
  return record;
}
