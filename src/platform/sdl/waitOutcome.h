#pragma once
// Telling a failed SDL_WaitEventTimeout from one whose time ran out: both give 0. SDL counts whole
// milliseconds from the start of the wait, so a wait that timed out lasted more than
// timeoutMs - 1 ms by any clock; a 0 given well before that, or by a wait with no timeout (-1),
// is a failure. A failure taken for a timeout would be retried at once, again and again.

#include <cstdint>

// Whether a wait of `timeoutMs` (-1: none) that gave 0 after `waitedUs` failed.
bool waitFailed(int timeoutMs, std::uint64_t waitedUs);
