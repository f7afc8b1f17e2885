// NEW: the next game. The per-game tables keep the finished game; the screen is built anew.
#include "program/shell/program.h"
#include "program/shell/routines.h"

namespace {
constexpr int keptGames = 10;
}  // namespace

Routine newGame(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await ops.armKey(9);
  co_await ops.step([&] { state.gameNo += 1; });
  // Only the ten most recent games are kept: a game number that reuses a row empties it first.
  if (co_await ops.step([&] { return state.gameNo > keptGames; })) {
    co_await ops.step([&] { state.clearGameRow(state.gameNo); });
  }
  co_await ops.step([&] { state.weighNo = 0; });
  co_await ops.step([&] { state.scaleLoaded = 0; });
  co_await ops.step([&] { state.recordFrameDrawn = 0; });
  co_await ops.step([&] { state.puzzleReady = 0; });
  // weighArmed, currentAnswer, skipLogo, titleColour and every table are left as they are.
  co_return Next::restartAt(setUpPoint);
}
