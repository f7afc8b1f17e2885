// Placeholders for the game routines until they are written: each re-arms its key and returns.
#include "shell/program.h"
#include "shell/routines.h"

Routine drawLevelScale(Program&) { co_return Next::ret(); }
Routine drawLeftDownScale(Program&) { co_return Next::ret(); }
Routine drawRightDownScale(Program&) { co_return Next::ret(); }
Routine pauseAndClear(Program&) { co_return Next::ret(); }
Routine startPuzzle(Program& p) { co_await p.ops.armKey(1); co_return Next::ret(); }
Routine loadScale(Program& p) { co_await p.ops.armKey(2); co_return Next::ret(); }
Routine beginWeighing(Program&) { co_return Next::ret(); }
Sequence<bool> checkLeftEntry(Program&) { co_return true; }
Sequence<bool> checkRightEntry(Program&) { co_return true; }
Routine showWeighingOutcome(Program&) { co_return Next::ret(); }
Routine weighingKeyWait(Program&) { co_return Next::ret(); }
Routine solvePuzzle(Program& p) { co_await p.ops.armKey(8); co_return Next::ret(); }
float numberFromText(const std::string&) { return 0; }
