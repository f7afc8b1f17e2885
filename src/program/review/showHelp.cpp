// The help screen (F5): the screen is saved, the inside of the border frame cleared and the page
// of help written; after a key the screen is put back exactly and the interrupted activity goes on.
#include "state/sharedGameState.h"
#include "rules/helpPage.h"
#include "program/review/methodRecord.h"
#include "program/review/savedScreen.h"
#include "program/shell/program.h"
#include "program/shell/routines.h"

Routine showHelp(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  // Kept in this routine's frame, so a help screen called on top of this one saves and puts back
  // its own screen and this one still has what it found; listed in the program while it is.
  ListedScreen saved(program.savedScreens);
  co_await ops.step([&] { saved.save(program.display); });
  co_await ops.armKey(5);
  co_await ops.fillBox(29, 15, 607, 320, Colour::Black);
  co_await ops.moveCursor(helpTitleRow, helpTitleColumn);
  co_await ops.setTextColour(helpTitleColour);
  co_await ops.writeLine(std::string(helpTitle));
  // The page judges the method of the game on screen, from its tables as they are now, and
  // shows the share code of a solved game.
  const std::vector<HelpPiece> page = co_await ops.step([&] {
    const int game = gameOnScreen(state);
    const std::string code = gameSolved(state, game) ? shareCodeOf(state, game).value_or("") : "";
    return helpPage(recordOfGame(state, game), code);
  });
  for (std::size_t i = 0; i < page.size(); ++i) {
    const HelpPiece piece = page[i];  // copied: no reference into the page across a step
    co_await ops.moveCursor(piece.row, piece.column);
    co_await ops.setTextColour(piece.colour);
    co_await ops.writeText(piece.text);
  }
  state.helpKey = co_await ops.keyWait();
  co_await ops.step([&] { saved.restoreInto(program.display); });
  co_return Next::ret();
}
