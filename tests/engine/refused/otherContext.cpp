// A routine names the routines it continues into, calls and binds to keys, and the engine is
// handed the routines it starts; each must take the routine's own context, and a sequence takes
// no reference but to its context. Built with one of the REFUSED_ cases defined, this file breaks
// one of those rules in one place and must not compile; built without, it compiles (so a case
// fails for its reason only). The tests are in tests/CMakeLists.txt.
#include <string>

#include "engine/steps.h"

struct Away {};
Routine awayRoutine(Away&) { co_return Next::quit(); }

struct Home {
  Display display;
  EngineOf<Home> engine{*this, display.keyboard()};
  StepsOf<Home> ops{engine, display};
};

#if defined(REFUSED_SEQUENCE_REFERENCE)
Sequence<> writeTwice(Home& home, const std::string& text) {
#else
Sequence<> writeTwice(Home& home, std::string text) {
#endif
  co_await home.ops.writeText(text);
  co_await home.ops.writeText(text);
}

Routine homeRoutine(Home& home) {
#if defined(REFUSED_CALL)
  co_await home.ops.call(awayRoutine);
#elif defined(REFUSED_BIND_KEY)
  co_await home.ops.bindKey(1, awayRoutine);
#else
  co_await home.ops.call(homeRoutine);
  co_await home.ops.bindKey(1, homeRoutine);
#endif
  co_await writeTwice(home, "twice");
#if defined(REFUSED_INTO)
  co_return Next::into(awayRoutine);
#elif defined(REFUSED_RESTART_AT)
  co_return Next::restartAt(awayRoutine);
#else
  co_return Next::into(homeRoutine);
#endif
}

void startHome(Home& home) {
#if defined(REFUSED_START)
  home.engine.start(awayRoutine);
#elif defined(REFUSED_IDLE_ROUTINE)
  home.engine.setIdleRoutine(awayRoutine);
#else
  home.engine.start(homeRoutine);
  home.engine.setIdleRoutine(homeRoutine);
#endif
}
