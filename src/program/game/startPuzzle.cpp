// F1 START: arms a weighing, clears the play area, draws the game's puzzle the first time, and
// hands over to the rocking scale. Its own interruption stays pending beneath the rocking.
#include <cmath>
#include <string>

#include "program/shell/program.h"
#include "program/shell/routines.h"
#include "rules/gameConstants.h"

namespace {

// The first time in a game: the odd ball ("A".."L") and whether it is heavier or lighter.
Sequence<> drawPuzzle(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await ops.step([&] { state.puzzleReady = 1; });
  co_await ops.reseedFromClock();
  const float letterDraw = co_await ops.randomUnit();
  co_await ops.step([&] { state.oddLetterCode = std::floor(letterDraw * ballCount) + 65; });
  co_await ops.step([&] {
    setAnswer(state, state.gameNo, std::string(1, static_cast<char>(roundHalfEven(state.oddLetterCode))));
  });
  const float weightDraw = co_await ops.randomUnit();
  co_await ops.step([&] { state.heavyPick = std::floor(weightDraw * 2); });
  if (co_await ops.step([&] { return state.heavyPick == 1; })) {
    co_await ops.step([&] { setAnswerHeavyLight(state, state.gameNo, "H"); });
  }
  if (co_await ops.step([&] { return state.heavyPick == 0; })) {
    co_await ops.step([&] { setAnswerHeavyLight(state, state.gameNo, "L"); });
  }
  co_await ops.step([&] {
    setAnswer(state, state.gameNo, answerOf(state, state.gameNo) + answerHeavyLightOf(state, state.gameNo));
  });
  co_await ops.step([&] { state.currentAnswer = answerOf(state, state.gameNo); });
}

}  // namespace

Routine startPuzzle(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await ops.armKey(1);
  co_await ops.step([&] { state.weighArmed = 1; });
  co_await ops.step([&] { state.scaleLoaded = 0; });
  co_await ops.fillBox(29, 15, 607, 256, Colour::Black);
  if (co_await ops.step([&] { return state.puzzleReady == 0; })) co_await drawPuzzle(program);
  co_return Next::into(drawLevelScale);
}
