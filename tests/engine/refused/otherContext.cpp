// A routine names the routines it continues into, calls and binds to keys; each must take the
// routine's own context. Built with one of the REFUSED_ cases defined, this file names a routine
// of another context in that place and must not compile; built without, it compiles (so a case
// fails for its reason only). The tests are in tests/CMakeLists.txt.
#include "engine/steps.h"

struct Away {};
Routine awayRoutine(Away&) { co_return Next::quit(); }

struct Home {
  StepsOf<Home>& ops;
};

Routine homeRoutine(Home& home) {
#if defined(REFUSED_CALL)
  co_await home.ops.call(awayRoutine);
#elif defined(REFUSED_BIND_KEY)
  co_await home.ops.bindKey(1, awayRoutine);
#else
  co_await home.ops.call(homeRoutine);
  co_await home.ops.bindKey(1, homeRoutine);
#endif
#if defined(REFUSED_INTO)
  co_return Next::into(awayRoutine);
#elif defined(REFUSED_RESTART_AT)
  co_return Next::restartAt(awayRoutine);
#else
  co_return Next::into(homeRoutine);
#endif
}
