#include "narration/recordSentences.h"

#include "state/recordReading.h"

namespace {

float real(int value) { return static_cast<float>(value); }

std::string outcomeSentence(const GameState& state, int game, int weighing) {
  const std::optional<ScaleOutcome> outcome = recordedOutcome(state, game, weighing);
  if (!outcome) return "";
  switch (*outcome) {
    case ScaleOutcome::LeftDown:
      return "The left side went down.";
    case ScaleOutcome::RightDown:
      return "The right side went down.";
    case ScaleOutcome::Level:
      break;
  }
  return "The scale is level.";
}

// A pan's entries as the review shows them, "A, B, C"; "nothing" for a pan with none.
std::string panText(const GameState& state, PanLogReader logOf, int game, int weighing) {
  std::string text;
  for (const std::string& entry : entriesShown(state, logOf, game, weighing)) {
    if (entry.empty()) continue;
    if (!text.empty()) text += ", ";
    text += entry;
  }
  return text.empty() ? "nothing" : text;
}

}  // namespace

std::string weighingSentence(const GameState& state, int game, int weighing) {
  std::string sentence = std::string("Weighing ").append(std::to_string(weighing)).append(": ");
  sentence.append(panText(state, leftLogOf, game, weighing)).append(" against ");
  sentence.append(panText(state, rightLogOf, game, weighing)).append(".");
  const std::string outcome = outcomeSentence(state, game, weighing);
  if (!outcome.empty()) sentence.append(" ").append(outcome);
  return sentence;
}

bool weighingRecorded(const GameState& state, int game, int weighing) {
  return !outcomeSentence(state, game, weighing).empty();
}

std::string answerSentence(const GameState& state, int game) {
  const std::string& answer = answerOf(state, real(game));
  const std::string& ball = playerBallOf(state, real(game));
  std::string sentence = std::string("Answer is ").append(answer.empty() ? "nothing" : answer).append(". Player said ");
  if (ball.empty()) return sentence.append("ZIP.");
  return sentence.append(ball).append(playerHeavyLightOf(state, real(game))).append(".");
}

std::vector<std::string> recordPanelSentences(const GameState& state) {
  const int game = gameOnScreen(state);
  const bool replayed = reviewOnScreen(state);
  std::vector<std::string> sentences;
  for (int weighing = 1; weighing <= recordedWeighings(state, game); ++weighing) {
    if (replayed || weighingRecorded(state, game, weighing)) sentences.push_back(weighingSentence(state, game, weighing));
  }
  return sentences;
}
