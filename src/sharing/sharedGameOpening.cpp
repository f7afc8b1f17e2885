/*
 * Steps the program to a review by pressing keys, at most one phase forward per call of advance.
 * The phase changes only after a step has acted, so a call that finds the program busy alters
 * nothing and the next one tries again.
 */
#include "sharing/sharedGameOpening.h"

#include <string>

#include "share/pastedShareCode.h"
#include "state/sharedGameState.h"

namespace {

constexpr int reviewKey = 3;
constexpr int newGameKey = 9;

bool keyReady(const Display& display, int key) {
  const KeyTrap& trap = display.traps().trap(key);
  return trap.armed && !trap.held && !trap.pending;
}

// Command keys act at the next step boundary: the program waits at a pause or for a key, with
// no line being typed, and F3 and F9 can start.
bool readyForCommandKeys(const Program& program) {
  const Engine::Waiting waiting = program.engine.waiting();
  return (waiting == Engine::Waiting::Pause || waiting == Engine::Waiting::Key) && !program.display.lineActive() &&
         keyReady(program.display, reviewKey) && keyReady(program.display, newGameKey);
}

// Worked out afresh at each use, so it follows gameNo: with game 5 recorded, F9 leads to game 6,
// whose predecessor 5 is still taken, and a second F9 to game 7, whose predecessor 6 is empty.
float gameBefore(const GameState& state) { return state.gameNo - 1; }

}  // namespace

SharedGameOpening::Step SharedGameOpening::advance() {
  Program& program = program_;
  GameState& state = program.state;
  switch (phase_) {
    case Phase::MakeRoom:
      if (!readyForCommandKeys(program)) return Step::Waiting;
      // Without a row the store would go nowhere, and a recorded game would be overwritten. The
      // phase stays MakeRoom, so the test is repeated after each F9.
      if (!state.gameRow(gameBefore(state)) || gameRecorded(state, gameBefore(state))) {
        program.display.pressKey(KeyPress::functionKey(newGameKey));
        return Step::KeysPressed;
      }
      storeSharedGame(state, gameBefore(state), game_);
      program.display.pressKey(KeyPress::functionKey(reviewKey));
      phase_ = Phase::TypeNumber;
      return Step::KeysPressed;
    case Phase::TypeNumber:
      if (program.engine.waiting() != Engine::Waiting::Line) return Step::Waiting;
      // This names the stored game only while gameNo is the same as at the store. The cast keeps
      // decimals out of the typed number.
      for (const char c : std::to_string(static_cast<long>(gameBefore(state))) + "\r") {
        program.display.pressKey(KeyPress::typed(c));
      }
      phase_ = Phase::Done;
      return Step::KeysPressed;
    case Phase::Done:
      break;
  }
  return Step::Done;
}

bool gameInProgress(const Program& program) { return gameRecorded(program.state, program.state.gameNo); }

std::optional<std::string> openSharedGameAtStart(Program& program, std::optional<SharedGameOpening>& opening,
                                                 std::string_view code) {
  const ShareReading read = readShareCodeInText(code);
  // Returns before emplace, so a refused code leaves `opening` as it was.
  if (!read.game) return read.refusalSentence();
  opening.emplace(program, *read.game);
  return std::nullopt;
}
