#include "narration/recordSentences.h"

#include <algorithm>

namespace {

using PanLogReader = const std::string& (*)(const GameState&, float game, float slot, float weighing);

float real(int value) { return static_cast<float>(value); }

// The last two characters of a mark cell, as the review reads it (" \/" is "\/").
std::string markOf(const std::string& cell) { return cell.size() > 2 ? cell.substr(cell.size() - 2) : cell; }

std::string outcomeSentence(const GameState& state, int game, int weighing) {
  if (markOf(leftMarkLogOf(state, real(game), real(weighing))) == "\\/") return "The left side went down.";
  const std::string right = markOf(rightMarkLogOf(state, real(game), real(weighing)));
  if (right == "\\/") return "The right side went down.";
  if (right == "--") return "The scale is level.";
  return "";
}

// A pan's entries, letters in upper case, "A, B, C"; "nothing" for a pan with none.
std::string panText(const GameState& state, PanLogReader logOf, int game, int weighing) {
  const int logged = ballsLogOf(state, real(game), real(weighing));
  const int count = logged >= 1 && logged <= maxBallsPerSide ? logged : 0;
  std::string text;
  for (int slot = 1; slot <= count; ++slot) {
    std::string entry = logOf(state, real(game), real(slot), real(weighing));
    if (entry.empty()) continue;
    std::transform(entry.begin(), entry.end(), entry.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    if (!text.empty()) text += ", ";
    text += entry;
  }
  return text.empty() ? "nothing" : text;
}

int weighingsOf(const GameState& state, int game) {
  return std::min<int>(weighCountOf(state, real(game)), maxRecordedWeighings);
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
  for (int weighing = 1; weighing <= weighingsOf(state, game); ++weighing) {
    if (replayed || weighingRecorded(state, game, weighing)) sentences.push_back(weighingSentence(state, game, weighing));
  }
  return sentences;
}
