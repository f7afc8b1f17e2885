#include "program/review/methodRecord.h"

#include <algorithm>
#include <optional>

#include "program/review/replayText.h"
#include "display/rounding.h"

namespace {

// The outcome that the weighing's marks record, if exactly one mark was written.
std::optional<ScaleOutcome> recordedOutcome(const std::string& leftMark, const std::string& rightMark) {
  const std::string left = markShown(leftMark);
  const std::string right = markShown(rightMark);
  if (left == "\\/" && right.empty()) return ScaleOutcome::LeftDown;
  if (left.empty() && right == "\\/") return ScaleOutcome::RightDown;
  if (left.empty() && right == "--") return ScaleOutcome::Level;
  return std::nullopt;
}

// A pan's letters as the review shows them; none if a position holds no single ball letter.
std::optional<std::string> panLetters(const GameState& state,
                                      const std::string& (*logOf)(const GameState&, float, float, float),
                                      int game, int weighing, int count) {
  std::string letters;
  for (int slot = 1; slot <= count; ++slot) {
    const std::string entry =
        entryShown(logOf(state, static_cast<float>(game), static_cast<float>(slot), static_cast<float>(weighing)));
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
  const float g = static_cast<float>(game);
  const int started = std::min<int>(weighCountOf(state, g), maxRecordedWeighings);
  for (int w = 1; w <= started; ++w) {
    const int count = lettersShown(ballsLogOf(state, g, static_cast<float>(w)));
    const auto outcome = recordedOutcome(leftMarkLogOf(state, g, static_cast<float>(w)),
                                         rightMarkLogOf(state, g, static_cast<float>(w)));
    const auto left = panLetters(state, leftLogOf, game, w, count);
    const auto right = panLetters(state, rightLogOf, game, w, count);
    if (count > 0 && outcome && left && right && allDifferent(*left + *right)) {
      record.weighings.push_back({w, *left, *right, *outcome});
    } else {
      record.unfinished.push_back(w);
    }
  }
  return record;
}
