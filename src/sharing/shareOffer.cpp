/*
 * Finds the help screen by its title on the display, and turns a game that yields no code into ""
 * too.
 */
#include "sharing/shareOffer.h"

#include "state/sharedGameState.h"
#include "rules/helpPage.h"
#include "program/review/methodRecord.h"

std::string shareOffer(const Program& program) {
  const GameState& state = program.state;
  const auto game = static_cast<float>(gameOnScreen(state));
  if (!helpTitleShown(program.display.rowText(helpTitleRow)) && !gameSolved(state, game)) return {};
  return shareCodeOf(state, game).value_or("");
}
