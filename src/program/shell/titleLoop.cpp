// The idle state of the program: the title rewritten letter by letter in changing colours, and
// quitting.
#include <string>

#include "program/shell/program.h"
#include "program/shell/routines.h"
#include "rules/screenPlaces.h"

namespace {
constexpr int letterPauseCounts = 100;
constexpr int lastTitleColour = 15;
}  // namespace

// One routine holds the whole loop, so an interrupted pass resumes with its own letter index,
// the rest of its pause and its own key.
Routine titleLoop(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  for (;;) {
    std::string passKey = co_await ops.pollKey();
    co_await ops.step([&] { state.keyBuffer = passKey; });
    co_await ops.moveCursor(titlePlace.row, titlePlace.column);
    const int length = co_await ops.step([&] { return static_cast<int>(state.titleText.size()); });
    for (int i = 1; i <= length; ++i) {
      co_await ops.step([&] { state.titleColour += 1; });
      if (co_await ops.step([&] { return state.titleColour == lastTitleColour + 1; })) {
        co_await ops.step([&] { state.titleColour = 1; });
      }
      co_await ops.step([&] { program.display.setTextColour(state.titleColour); });
      co_await ops.pause(letterPauseCounts);
      // Each letter goes to its own cell, wherever the cursor was left by an interruption.
      co_await ops.moveCursor(titlePlace.row, titlePlace.column - 1 + i);
      co_await ops.step([&] { program.display.writeText(state.titleText.substr(static_cast<std::size_t>(i - 1), 1)); });
    }
    if (co_await ops.step([&] { return !passKey.empty(); })) co_return Next::into(quitProgram);
  }
}

Routine quitProgram(Program&) { co_return Next::quit(); }
