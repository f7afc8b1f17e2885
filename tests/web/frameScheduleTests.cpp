// When the page asks for its next frame: never before a pause's count is due, never for a key.
#include <gtest/gtest.h>

#include "platform/web/frameSchedule.h"

namespace {

using Reason = Engine::Blocked::Reason;

TEST(FrameSchedule, ATimerRoundedUpToWholeMillisecondsUntilTheCountIsDue) {
  struct Case {
    std::uint64_t nowUs;
    std::uint64_t deadlineUs;
    int delayMs;
  };
  const Case cases[] = {
      {0, 50000, 50},          // a title letter
      {1000, 50001, 50},       // 49.001 ms
      {1000, 50999, 50},       // 49.999 ms
      {1000, 51001, 51},       // 50.001 ms: the frame never comes a microsecond early
      {10000000, 11250000, 1250},  // a pose of the scale
      {5000, 5000, 0},         // due now
      {6000, 5000, 0},         // already past: at once, never a negative delay
      {0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("now " + std::to_string(c.nowUs) + " deadline " + std::to_string(c.deadlineUs));
    EXPECT_EQ(timerDelayMs({Reason::Time, c.deadlineUs}, c.nowUs), c.delayMs);
  }
}

TEST(FrameSchedule, NoTimerWhileTheProgramWaitsForAKeyOrHasEnded) {
  EXPECT_EQ(timerDelayMs({Reason::Input, 0}, 1000), std::nullopt);
  EXPECT_EQ(timerDelayMs({Reason::Quit, 0}, 1000), std::nullopt);
}

}  // namespace
