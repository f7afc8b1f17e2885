// The order in which command keys start when several are pending at once, and NEW (F9) never
// staying dead because of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "harness.h"
#include "screenplayRunner.h"

namespace {

// The text grid of the finished start-up screen, as the golden file holds it.
std::string goldenStartUpText() {
  std::ifstream in(std::string(TEST_DATA_DIR) + "/shell/startUpScreen.txt");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

template <class Screen>
std::string screenText(const Screen& display) {
  std::string text;
  for (int row = 1; row <= 25; ++row) text += display.rowText(row) + "\n";
  return text;
}

// F9, F1 and F2 pressed while the ball count is typed were all pressed between the same two step
// boundaries, so they start in the order F1, F2, F9 whatever order they were pressed in: F1
// starts, F2 interrupts it before its first step, F9 interrupts F2 before its first step and
// NEW rebuilds the screen. Pressed in the order F9, F1, F2, F9 once started first and was buried
// before its first step, and stayed dead.
TEST(PendingOrder, KeysPressedWhileTheBallCountIsTypedStartInTheOrderF1ToF10) {
  std::array<int, 3> order{1, 2, 9};
  do {
    SCOPED_TRACE("pressed F" + std::to_string(order[0]) + " F" + std::to_string(order[1]) + " F" +
                 std::to_string(order[2]));
    auto harness = std::make_unique<Harness>();
    harness->settle();
    harness->pressF(1);
    harness->runPauses(1);
    harness->pressF(2);
    harness->runUntilInput();
    ASSERT_EQ(harness->waiting(), Engine::Waiting::Line);
    for (int key : order) {
      harness->pressF(key);
      harness->settle();  // the engine wakes for each key, as it does in the window
    }
    harness->answer("5");
    EXPECT_EQ(harness->program.state.gameNo, 2) << "a new game";
    EXPECT_EQ(screenText(harness->program.display), goldenStartUpText());
    harness->pressF(9);
    harness->runUntilInput(0);
    EXPECT_EQ(harness->program.state.gameNo, 3) << "F9 still works";
  } while (std::next_permutation(order.begin(), order.end()));
}

// The same fault through the screenplay tool, as the window delivers keys: F9, F1 and F2 handed
// over one by one at the ball-count prompt (tests/data/shell/deadF9.play, which once left F9 dead
// for good), then F9 again. Each F9 starts a new game on a rebuilt start-up screen.
TEST(PendingOrder, F9F1F2HandedOverOneByOneAtTheBallCountPromptLeaveF9Working) {
  std::ifstream in(std::string(TEST_DATA_DIR) + "/shell/deadF9.play");
  std::ostringstream text;
  text << in.rdbuf();
  ParsedScript script = parseScript(text.str());
  ASSERT_TRUE(script.error.empty()) << script.error;

  auto runner = std::make_unique<ScreenplayRunner>();
  std::ostringstream log;
  ASSERT_TRUE(runner->run(script.commands, log)) << log.str();
  EXPECT_EQ(runner->program().state.gameNo, 3) << "both F9s started a new game";
  EXPECT_EQ(screenText(runner->program().display), goldenStartUpText()) << "the last F9 rebuilt the screen";

  ASSERT_TRUE(runner->run(parseScript("key F9\nrun until pause\n").commands, log)) << log.str();
  EXPECT_EQ(runner->program().state.gameNo, 4);
  EXPECT_EQ(screenText(runner->program().display), goldenStartUpText());
}

}  // namespace
