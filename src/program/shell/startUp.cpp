// Start-up and the start-up drawing with its two restart points: the set-up point (where NEW
// continues) and the title-redraw point (where an armed F2 continues).
#include <array>

#include "program/shell/program.h"
#include "program/shell/routines.h"

namespace {

constexpr const char* titleLetters = "T   R   A   V   O     K   I   P     N   E   S   A";

// The seven command keys, armed and bound in this order at the end of every start-up drawing.
struct CommandKey {
  int key = 0;
  RoutineFn<Program> handler = nullptr;
};
constexpr std::array<CommandKey, 7> commandKeys{{
    {1, startPuzzle},
    {2, loadScale},
    {3, showReview},
    {5, showHelp},
    {8, solvePuzzle},
    {9, newGame},
    {10, quitProgram},
}};

constexpr int flushedKeys = 12;
constexpr int functionKeyCount = 10;

}  // namespace

Routine startUp(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  // The display is created in its one mode (640x350, 16 colours, 80x25 cells): nothing to set.
  co_await ops.step([&] { state.gameNo = 1; });
  // Until the drawing arms them, every function key is an ordinary key that waits in the queue.
  for (int n = 1; n <= functionKeyCount; ++n) co_await ops.disarmKey(n);
  co_return Next::into(setUpPoint);
}

Routine setUpPoint(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await ops.clearScreen();
  co_await buildKeyCaps(program);
  co_await buildKeyLabels(program);
  co_await ops.clearScreen();
  co_await captureLogo(program);
  co_await ops.clearScreen();
  co_await drawBorderFrame(program);
  co_await ops.step([&] { state.titleText = titleLetters; });
  co_return Next::into(titleRedrawPoint);
}

Routine titleRedrawPoint(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await drawTitleLine(program);
  if (co_await ops.step([&] { return state.scaleLoaded == 1; })) co_return Next::into(drawLevelScale);
  co_await drawBallRow(program);
  co_await writeIntroduction(program);
  co_await drawBallRowBox(program);
  // Keys typed while the screen was built are thrown away, up to twelve of them.
  for (int i = 1; i <= flushedKeys; ++i) {
    std::string key = co_await ops.pollKey();
    co_await ops.step([&] { state.keyBuffer = key; });
  }
  for (const CommandKey command : commandKeys) {
    co_await ops.armKey(command.key);
    co_await ops.bindKey(command.key, command.handler);
  }
  co_await putKeyBar(program);
  co_return Next::into(titleLoop);
}
