// A scripted monkey: command keys at any moment, random lines at the prompts, stray keys and
// time passing, for a million step boundaries. Run under the sanitizers it shows that no input
// faults the program or writes outside a table, and that the routines alive are always those the
// stack of pending calls accounts for: no routine is lost or kept when calls are dropped, popped
// or restarted, so memory stays within the stack's room.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "gamePlay.h"

namespace {

constexpr std::uint64_t boundariesToRun = 1'000'000;

// Cells that play never writes: game row 0, weighing row 0 and slot 0 of every table.
::testing::AssertionResult unusedCellsStayEmpty(const GameState& s) {
  if (!s.answer[0].empty() || !s.playerBall[0].empty() || !s.playerHeavyLight[0].empty() || s.weighCount[0] != 0) {
    return ::testing::AssertionFailure() << "game row 0 written";
  }
  for (std::size_t g = 0; g < gameRows; ++g) {
    if (s.ballsLog[g][0] != 0 || !s.leftMarkLog[g][0].empty() || !s.rightMarkLog[g][0].empty()) {
      return ::testing::AssertionFailure() << "weighing row 0 written in game row " << g;
    }
    if (!s.leftPan[g][0].empty() || !s.rightPan[g][0].empty()) {
      return ::testing::AssertionFailure() << "slot 0 written in game row " << g;
    }
    for (std::size_t w = 0; w < weighingRows; ++w) {
      if (!s.leftLog[g][0][w].empty() || !s.rightLog[g][0][w].empty()) {
        return ::testing::AssertionFailure() << "log slot 0 written in game row " << g;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

class Monkey {
 public:
  explicit Monkey(unsigned seed) : random_(seed) {}

  // One random action, chosen by what the program waits for.
  void act(Harness& h) {
    const int dice = pick(100);
    if (dice < 15) {
      static constexpr int commandKeys[] = {1, 2, 3, 5, 8, 9};
      h.pressF(commandKeys[pick(6)]);
    } else if (dice < 17) {
      h.press(strayKey());
    } else if (h.waiting() == Engine::Waiting::Line && dice < 75) {
      h.type(line() + "\r");
    } else if (h.waiting() == Engine::Waiting::Key && dice < 75) {
      h.press(strayKey());
    } else {
      h.advanceUs(static_cast<std::uint64_t>(pick(400'000)));
      return;
    }
    h.settle();
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string line() {
    static const std::string alphabet = "ABCDEFGHIJKLMabcdefghijklm0123456789 .-+&HhOoEeDd\",\t";
    std::string text;
    const int length = pick(5) == 0 ? pick(300) : pick(4);
    for (int i = 0; i < length; ++i) text += alphabet[static_cast<std::size_t>(pick(static_cast<int>(alphabet.size())))];
    return text;
  }

  KeyPress strayKey() {
    switch (pick(4)) {
      case 0: return KeyPress::functionKey(4 + 2 * pick(2));  // F4 or F6
      case 1: return KeyPress::scan(ScanCode::up);
      case 2: return KeyPress::typed('\b');
      default: return KeyPress::typed(static_cast<char>(' ' + pick(95)));
    }
  }

  std::mt19937 random_;
};

TEST(MonkeyPlay, AMillionBoundariesOfRandomInputLeaveNoFaultAndNoRoutineBeyondThePendingCalls) {
  Monkey monkey(12);
  std::uint64_t boundaries = 0;
  int runs = 0;
  std::size_t deepest = 0;
  while (boundaries < boundariesToRun) {
    // A stray key in the title loop ends the program; the monkey then starts it again.
    auto h = std::make_unique<Harness>();
    ++runs;
    h->settle();
    while (!h->ended() && boundaries + h->program.engine.boundaryCount() < boundariesToRun) {
      monkey.act(*h);
      deepest = std::max(deepest, h->depth());
      ASSERT_EQ(Routine::alive(), h->depth() + (h->ended() ? 0 : 1)) << "run " << runs;
    }
    boundaries += h->program.engine.boundaryCount();
    ASSERT_TRUE(unusedCellsStayEmpty(h->program.state)) << "run " << runs;
  }
  EXPECT_GE(boundaries, boundariesToRun);
  RecordProperty("runs", runs);
  RecordProperty("deepestStack", static_cast<int>(deepest));
}

}  // namespace
