#include "review/opening/shareOffer.h"

#include "game/state/sharedGameState.h"
#include "review/method/helpPage.h"
#include "review/methodRecord.h"

std::string shareOffer(const Program& program) {
  const GameState& state = program.state;
  const auto game = static_cast<float>(gameOnScreen(state));
  if (!helpTitleShown(program.display.rowText(helpTitleRow)) && !gameSolved(state, game)) return {};
  return shareCodeOf(state, game).value_or("");
}
