// Placeholders for the shell routines until they are written; each re-arms nothing and returns.
#include "shell/program.h"
#include "shell/routines.h"

Routine startUp(Program&) { co_return Next::quit(); }
Routine setUpPoint(Program&) { co_return Next::quit(); }
Routine titleRedrawPoint(Program&) { co_return Next::quit(); }
Routine titleLoop(Program&) { co_return Next::quit(); }
Routine quitProgram(Program&) { co_return Next::quit(); }
Routine newGame(Program&) { co_return Next::quit(); }
Sequence<> buildKeyCaps(Program&) { co_return; }
Sequence<> buildKeyLabels(Program&) { co_return; }
Sequence<> captureLogo(Program&) { co_return; }
Sequence<> drawBorderFrame(Program&) { co_return; }
Sequence<> drawTitleLine(Program&) { co_return; }
Sequence<> drawBallRow(Program&) { co_return; }
Sequence<> writeIntroduction(Program&) { co_return; }
Sequence<> drawBallRowBox(Program&) { co_return; }
Sequence<> putKeyBar(Program&) { co_return; }
