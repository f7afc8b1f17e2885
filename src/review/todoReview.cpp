// Placeholders for the review and help until they are written: each re-arms its key and returns.
#include "shell/program.h"
#include "shell/routines.h"

Routine showReview(Program& p) { co_await p.ops.armKey(3); co_return Next::ret(); }
Routine showHelp(Program& p) { co_await p.ops.armKey(5); co_return Next::ret(); }
