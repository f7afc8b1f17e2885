// F2 WEIGH and the entry of a weighing: the status line, the ball count and the letter of every
// ball, left pan first. A refused count or entry is asked for again at the same prompt, inside
// this routine, so refusals leave nothing on the stack of pending calls.
#include <cmath>
#include <string>
#include <utility>

#include "program/shell/program.h"
#include "program/shell/routines.h"
#include "rules/screenPlaces.h"

namespace {

// The first weighing start that goes to solving instead of an entry; every later one does too.
constexpr float firstUnrecordedWeighing = 8;

bool isAcceptedCount(float count) {
  return count >= 1 && count <= maxBallsPerSide && count == std::floor(count);
}

// Row 2: " Game #" and the game number, " Weigh #" and the weighing just counted.
Sequence<> writeStatusLine(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await ops.setTextColour(Colour::LightCyan);
  co_await ops.step([&] { state.weighNo += 1; });
  co_await ops.moveCursor(gameHeaderPlace.row, gameHeaderPlace.column);
  co_await ops.writeText(std::string(gameHeader));
  co_await ops.step([&] { program.display.writeNumber(state.gameNo); });
  co_await ops.writeLine("");
  co_await ops.moveCursor(weighHeaderPlace.row, weighHeaderPlace.column);
  co_await ops.writeText(std::string(weighHeader));
  co_await ops.step([&] { program.display.writeNumber(state.weighNo); });
  co_await ops.writeLine("");
}

// Asks until the count is a whole number from 1 to 6; every line typed is logged first.
Sequence<> askBallCount(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  do {
    co_await ops.moveCursor(countPrompt.row, 27);
    co_await ops.writeLine(std::string(30, ' '));
    co_await ops.moveCursor(countPrompt.row, countPrompt.column);
    co_await ops.setTextColour(Colour::LightCyan);
    co_await ops.writeText(std::string(countPromptText));
    co_await ops.setTextColour(Colour::Yellow);
    state.countText = co_await ops.readLine("", Question::No, LineEnd::Yes);
    co_await ops.step([&] { state.ballsPerSide = numberFromText(state.countText); });
    co_await ops.step([&] { setBallsLog(state, state.gameNo, state.weighNo, toInt16(state.ballsPerSide)); });
  } while (!co_await ops.step([&] { return isAcceptedCount(state.ballsPerSide); }));
}

// Row 6: " 3 BALLS ON EACH SIDE".
Sequence<> showBallCount(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await ops.step([&] { state.slot = 1; });
  co_await ops.moveCursor(ballCountPlace.row, ballCountPlace.column);
  co_await ops.setTextColour(Colour::Yellow);
  co_await ops.step([&] { program.display.writeNumber(state.ballsPerSide); });
  if (co_await ops.step([&] { return state.ballsPerSide == 1; })) {
    co_await ops.writeText("BALL ");
  } else {
    co_await ops.writeText("BALLS ");
  }
  co_await ops.writeLine("ON EACH SIDE");
}

// What differs between the entries of the two pans.
struct PanEntry {
  float blankFromColumn;    // the prompt row is blanked from here ...
  float blankCount;         // ... this many cells
  PromptPlace prompt;
  std::string_view sideText;  // "Left side " or "Right side "
  PanReader panOf;
  PanWriter setPan;
  void (*setLog)(GameState&, float game, float slot, float weighing, std::string value);
  Sequence<bool> (*check)(Program&);
  float letterCentreColumn;  // the pan's letters on row 14 are centred here
  Colour letterColour;
};

constexpr PanEntry leftEntry{27, 40, leftBallPrompt, leftSideText, leftPanOf, setLeftPan, setLeftLog, checkLeftEntry, 19,
                             Colour::Green};
constexpr PanEntry rightEntry{50, 26, rightBallPrompt, rightSideText, rightPanOf, setRightPan, setRightLog, checkRightEntry, 57,
                              Colour::LightRed};

// The prompt for one position, "Left side ball # 2 ? ", and the line typed at it.
Sequence<std::string> askPosition(Program& program, PanEntry side) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await ops.moveCursor(side.prompt.row, side.blankFromColumn);
  co_await ops.writeLine(std::string(static_cast<std::size_t>(side.blankCount), ' '));
  co_await ops.setTextColour(Colour::LightRed);
  co_await ops.moveCursor(side.prompt.row, side.prompt.column);
  co_await ops.writeText(std::string(side.sideText));
  co_await ops.setTextColour(Colour::Yellow);
  co_await ops.writeText(std::string(ballNumberText));
  co_await ops.step([&] { program.display.writeNumber(state.slot); });
  co_await ops.setTextColour(Colour::LightRed);
  co_return co_await ops.readLine("", Question::Yes, LineEnd::No);
}

// Positions slot..n of one pan: ask, refuse a long entry unlogged, log it as typed, check it,
// show the accepted letter on the pan.
Sequence<> enterPan(Program& program, PanEntry side) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  auto pan = [&]() -> const std::string& { return side.panOf(state, state.gameNo, state.slot); };
  while (true) {
    // Stored before any further step boundary: a command key typed meanwhile acts after this.
    std::string typed = co_await askPosition(program, side);
    side.setPan(state, state.gameNo, state.slot, std::move(typed));
    if (co_await ops.step([&] { return pan().size() > 1; })) continue;
    co_await ops.step([&] { side.setLog(state, state.gameNo, state.slot, state.weighNo, pan()); });
    if (!co_await side.check(program)) continue;
    co_await ops.step([&] {
      program.display.moveCursor(14, 2 * state.slot - state.ballsPerSide + side.letterCentreColumn);
    });
    co_await ops.setTextColour(side.letterColour);
    co_await ops.step([&] { program.display.writeLine(pan()); });
    co_await ops.step([&] { state.slot += 1; });
    if (co_await ops.step([&] { return state.slot == state.ballsPerSide + 1; })) co_return;
  }
}

}  // namespace

Routine loadScale(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await ops.armKey(2);
  if (co_await ops.step([&] { return state.weighArmed == 1; })) {
    co_await ops.step([&] { state.weighArmed = 0; });
    co_await ops.fillBox(30, 30, 600, 257, Colour::Black);
    co_await ops.step([&] { state.scaleLoaded = 1; });
    co_return Next::restartAt(titleRedrawPoint);
  }
  co_return Next::into(weighingKeyWait);
}

Routine beginWeighing(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await writeStatusLine(program);
  co_await ops.step([&] {
    setWeighCount(state, state.gameNo, toInt16(std::fmin(state.weighNo, firstUnrecordedWeighing)));
  });
  co_await ops.drawLine(30, 14, 610, 14, Colour::LightCyan);
  if (co_await ops.step([&] { return state.weighNo >= firstUnrecordedWeighing; })) {
    co_return Next::into(solvePuzzle);
  }
  co_await askBallCount(program);
  co_await showBallCount(program);
  co_await enterPan(program, leftEntry);
  co_await ops.moveCursor(leftBallPrompt.row, leftBallPrompt.column);
  co_await ops.writeLine(std::string(30, ' '));
  co_await ops.step([&] { state.slot = 1; });
  co_await enterPan(program, rightEntry);
  co_await ops.moveCursor(rightBallPrompt.row, rightBallPrompt.column);
  co_await ops.writeLine(std::string(26, ' '));
  co_return Next::into(showWeighingOutcome);
}
