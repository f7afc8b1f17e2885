#include "platform/sdl/waitOutcome.h"

namespace {
// Room for the difference between SDL's millisecond clock and ours on top of its rounding.
constexpr std::uint64_t clockSlackUs = 2000;
}  // namespace

bool waitFailed(int timeoutMs, std::uint64_t waitedUs) {
  if (timeoutMs < 0) return true;
  return waitedUs + clockSlackUs < static_cast<std::uint64_t>(timeoutMs) * 1000;
}
