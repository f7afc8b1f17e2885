#include "sharing/shareOffer.h"

#include "state/sharedGameState.h"
#include "rules/helpPage.h"
#include "program/review/methodRecord.h"

namespace {

// The help screen's title stands in its place.
bool helpScreenShown(const Display& display) {
  return display.rowText(helpTitleRow).substr(helpTitleColumn - 1, helpTitle.size()) == helpTitle;
}

}  // namespace

std::string shareOffer(const Program& program) {
  const GameState& state = program.state;
  const auto game = static_cast<float>(gameOnScreen(state));
  if (!helpScreenShown(program.display) && !gameSolved(state, game)) return {};
  return shareCodeOf(state, game).value_or("");
}
