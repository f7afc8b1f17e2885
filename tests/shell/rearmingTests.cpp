// The handler protocol of the seven command keys: which step of each handler arms its own key
// again (docs/COROUTINES.md). The engine holds a key while its handler is started; the handler's
// first step re-arms it, but F5's second (its first saves the screen) and none of F10's (it ends
// the program). A handler that forgot, or re-armed later, leaves its key dead for longer.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "harness.h"

namespace {

// Bound in place of F10's handler while another key's handler is watched: pressed together with
// that key, it starts at every step boundary of that handler, after the key (F10 comes last).
constexpr int probeKey = 10;
// Enough for every handler's re-arm; a handler that never re-arms is watched this long.
constexpr std::size_t watchedSteps = 6;

int watchedKey = 0;
std::vector<bool> heldAtBoundaries;  // whether the watched key was held, at each boundary in turn

// Notes whether the watched key is held, and presses itself again to come back at the next
// boundary, until the hold is lifted or enough boundaries were seen.
Routine probe(Program& program) {
  co_await program.ops.armKey(probeKey);
  co_await program.ops.step([&] {
    heldAtBoundaries.push_back(program.display.traps().trap(watchedKey).held);
    if (heldAtBoundaries.back() && heldAtBoundaries.size() < watchedSteps) {
      program.display.pressKey(KeyPress::functionKey(probeKey));
    }
  });
  co_return Next::ret();
}

// The step of F `key`'s handler, started from the title loop, after which the key is armed again
// (1: its first step); none when it is still held after `watchedSteps` steps or the program ended
// with it held.
std::optional<int> rearmingStep(int key) {
  auto harness = std::make_unique<Harness>();  // large: kept off the stack
  Harness& h = *harness;
  h.settle();
  watchedKey = key;
  heldAtBoundaries.clear();
  if (key != probeKey) h.program.engine.bindKey(probeKey, probe);
  h.pressF(key);
  if (key != probeKey) h.pressF(probeKey);
  h.settle();
  if (key == probeKey) {
    // F10 ends the program: there is no later boundary to watch, only whether it armed F10.
    EXPECT_TRUE(h.ended());
    if (!h.program.display.traps().trap(key).held) return 0;
    return std::nullopt;
  }
  // The first note is taken at the handler's first boundary, before its first step.
  for (std::size_t step = 0; step < heldAtBoundaries.size(); ++step) {
    if (!heldAtBoundaries[step]) return static_cast<int>(step);
  }
  return std::nullopt;
}

TEST(HandlerProtocol, EachCommandKeysHandlerReArmsItsKeyAtItsOwnStep) {
  struct Case {
    const char* handler;
    int key;
    std::optional<int> rearmedAfterStep;
  };
  const Case cases[] = {
      {"startPuzzle", 1, 1}, {"loadScale", 2, 1}, {"showReview", 3, 1},      {"showHelp", 5, 2},
      {"solvePuzzle", 8, 1}, {"newGame", 9, 1},   {"quitProgram", 10, std::nullopt},
  };
  for (const Case c : cases) {
    EXPECT_EQ(rearmingStep(c.key), c.rearmedAfterStep) << "F" << c.key << " (" << c.handler << ")";
  }
}

}  // namespace
