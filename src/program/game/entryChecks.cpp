// The checks of one ball entry: a letter "A".."L" in either case (folded to upper case on the
// pan, never in the log), not already on the same pan, and for the right pan not on the left.
#include <string>

#include "program/shell/program.h"
#include "program/shell/routines.h"

namespace {

// Refuses an empty entry or one that is not "A".."L"; folds "a".."l" to upper case in place.
Sequence<bool> checkAndFoldLetter(Program& program, PanReader panOf, PanWriter setPan) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  auto entry = [&]() -> const std::string& { return panOf(state, state.gameNo, state.slot); };
  if (co_await ops.step([&] { return entry().empty(); })) co_return false;
  const auto code = co_await ops.step([&] { return static_cast<unsigned char>(entry()[0]); });
  if (code >= 'a' && code <= 'l') {
    co_await ops.step([&] { setPan(state, state.gameNo, state.slot, std::string(1, static_cast<char>(code - 32))); });
    co_return true;
  }
  co_return code >= 'A' && code <= 'L';
}

}  // namespace

Sequence<bool> panHolds(Program& program, PanReader pan, float last, std::string letter) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  for (float i = 1; i <= last; ++i) {
    if (co_await ops.step([&] { return pan(state, state.gameNo, i) == letter; })) co_return true;
  }
  co_return false;
}

Sequence<bool> checkLeftEntry(Program& program) {
  GameState& state = program.state;
  if (!co_await checkAndFoldLetter(program, leftPanOf, setLeftPan)) co_return false;
  const std::string letter = co_await program.ops.step([&] { return leftPanOf(state, state.gameNo, state.slot); });
  co_return !co_await panHolds(program, leftPanOf, state.slot - 1, letter);
}

Sequence<bool> checkRightEntry(Program& program) {
  GameState& state = program.state;
  if (!co_await checkAndFoldLetter(program, rightPanOf, setRightPan)) co_return false;
  const std::string letter = co_await program.ops.step([&] { return rightPanOf(state, state.gameNo, state.slot); });
  if (co_await panHolds(program, rightPanOf, state.slot - 1, letter)) co_return false;
  co_return !co_await panHolds(program, leftPanOf, state.ballsPerSide, letter);
}
