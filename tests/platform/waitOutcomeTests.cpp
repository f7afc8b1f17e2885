// Telling a failed wait for events from one whose time ran out, when both give 0.
#include <gtest/gtest.h>

#include "platform/sdl/waitOutcome.h"

namespace {

struct WaitCase {
  int timeoutMs;
  std::uint64_t waitedUs;
  bool failed;
};

TEST(WaitOutcome, AZeroWellBeforeTheTimeoutOrWithoutOneIsAFailure) {
  const WaitCase cases[] = {
      {-1, 0, true},             // a wait without a timeout only gives 0 when it fails
      {-1, 5000000, true},
      {50, 0, true},             // at once, with time left to wait
      {50, 47000, true},
      {50, 48000, false},        // SDL's whole milliseconds end a wait up to 1 ms early
      {50, 49100, false},
      {50, 50000, false},
      {50, 900000, false},       // late: the machine was busy
      {1250, 10, true},
      {1250, 1249500, false},
      {1, 0, false},             // too short to tell: retried, and its deadline comes at once
      {2, 0, false},
      {0, 0, false},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.timeoutMs << " ms, gave 0 after " << c.waitedUs << " us");
    EXPECT_EQ(waitFailed(c.timeoutMs, c.waitedUs), c.failed);
  }
}

}  // namespace
