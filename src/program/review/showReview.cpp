// The game review (F3): asks for a game, replays its weighings into the record panel, shows its
// answer beside the player's, and after a key starts the next game.
#include "program/shell/program.h"
#include "program/shell/routines.h"
#include "rules/screenPlaces.h"
#include "state/recordReading.h"

namespace {

// One weighing of game g as a row of the record panel: number, left-down mark, the letters of
// both pans, right-hand mark. Rows 20..23 hold weighings 1..4, the right half weighings 5..7.
Sequence<> replayWeighing(Program& program, int g, int w) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await ops.step([&] {
    if (w == 5) {
      state.reviewRowShift = 4;
      state.reviewColumnShift = 38;
      state.reviewMarkShift = 36;
    }
  });
  const float row = co_await ops.step([&] { return w - state.reviewRowShift + 19; });
  co_await ops.setTextColour(replayedRowColours.number);
  co_await ops.moveCursor(row, 4 + state.reviewColumnShift);
  co_await ops.writeNumber(static_cast<float>(w));
  co_await ops.setTextColour(replayedRowColours.mark);
  co_await ops.writeText(markShown(leftMarkLogOf(state, g, w)));

  co_await ops.moveCursor(row, state.reviewColumnShift + 10);
  const int leftCount = co_await ops.step([&] { return lettersShown(ballsLogOf(state, g, w)); });
  for (int s = 1; s <= leftCount; ++s) {
    co_await ops.setTextColour(replayedRowColours.leftPan);
    co_await ops.writeText(entryShown(leftLogOf(state, g, s, w)) + " ");
  }
  co_await ops.moveCursor(row, state.reviewColumnShift + 24);
  const int rightCount = co_await ops.step([&] { return lettersShown(ballsLogOf(state, g, w)); });
  for (int s = 1; s <= rightCount; ++s) {
    co_await ops.setTextColour(replayedRowColours.rightPan);
    co_await ops.writeText(entryShown(rightLogOf(state, g, s, w)) + " ");
  }
  co_await ops.setTextColour(replayedRowColours.mark);
  co_await ops.moveCursor(row, state.reviewMarkShift + 38);
  co_await ops.writeText(markShown(rightMarkLogOf(state, g, w)));
}

}  // namespace

Routine showReview(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await ops.armKey(3);
  co_await ops.fillBox(21, 262, 319, 323, Colour::Black);
  co_await ops.fillBox(322, 262, 615, 323, Colour::Black);
  co_await ops.step([&] { state.scaleLoaded = 1; });
  co_await ops.step([&] { state.recordFrameDrawn = 0; });

  co_await ops.setTextColour(Colour::LightRed);
  co_await ops.moveCursor(reviewPrompt.row, reviewPrompt.column);
  state.reviewLine = co_await ops.readLine(std::string(reviewPromptText), Question::Yes, LineEnd::Yes);
  co_await ops.step([&] { state.reviewGame = numberFromText(state.reviewLine); });

  // From here on the panel shows game g, until NEW or the next weighing's outcome clears it (the
  // help page judges the game on screen).
  const int g = co_await ops.step([&] {
    state.reviewShownInGame = state.gameNo;
    return roundHalfEven(state.reviewGame);
  });
  // The count is taken once; only weighings that have a row of the panel are replayed (a forced
  // solve stores an eighth count that has no entries behind it).
  const int n = co_await ops.step([&] { return recordedWeighings(state, g); });
  for (int w = 1; w <= n; ++w) co_await replayWeighing(program, g, w);
  co_await ops.step([&] {
    state.reviewRowShift = 0;
    state.reviewColumnShift = 0;
    state.reviewMarkShift = 0;
  });

  co_await ops.moveCursor(23, 43);
  co_await ops.setTextColour(Colour::LightCyan);
  co_await ops.writeText("Answer is ");
  co_await ops.writeText(answerOf(state, g));
  co_await ops.setTextColour(Colour::LightBlue);
  co_await ops.moveCursor(23, 60);
  co_await ops.writeText("Player said ");
  if (co_await ops.step([&] { return playerBallOf(state, g).empty(); })) {
    co_await ops.writeLine("ZIP");
  } else {
    co_await ops.writeText(playerBallOf(state, g));
    co_await ops.writeLine(playerHeavyLightOf(state, g));
  }

  state.keyBuffer = co_await ops.keyWait();
  // newGame continues at the set-up point and never comes back here.
  co_await ops.call(newGame);
  co_return Next::ret();
}
