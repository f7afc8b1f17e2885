#include "platform/web/keep/keptRunSentences.h"

#include "display/rounding.h"

std::string backToRunSentence(const GameState& state) {
  std::string sentence = "Back to game #" + std::to_string(roundHalfEven(state.gameNo));
  if (state.weighNo >= 1) sentence += ", weighing " + std::to_string(roundHalfEven(state.weighNo));
  return sentence + ".";
}
