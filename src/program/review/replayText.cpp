#include "program/review/replayText.h"

#include "state/gameState.h"

std::string markShown(const std::string& mark) {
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
