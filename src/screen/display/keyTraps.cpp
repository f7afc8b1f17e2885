#include "screen/display/keyTraps.h"

void KeyTraps::arm(int n) {
  if (!valid(n)) return;
  KeyTrap& trap = at(n);
  trap.armed = true;
  trap.held = false;
}

void KeyTraps::disarm(int n) {
  if (!valid(n)) return;
  KeyTrap& trap = at(n);
  if (trap.pending) --pendingCount_;
  trap.armed = false;
  trap.pending = false;
  trap.held = false;
}

void KeyTraps::bind(int n, OpaqueFunction handler) {
  if (valid(n)) at(n).handler = handler;
}

bool KeyTraps::press(int n) {
  if (!valid(n)) return false;
  KeyTrap& trap = at(n);
  if (!trap.armed) return false;
  if (!trap.pending) {
    trap.pending = true;
    trap.pendingSince = boundariesPassed_;
    ++pendingCount_;
  }
  return true;
}

std::optional<int> KeyTraps::findStartable() const {
  std::optional<int> best;
  for (int n = 1; n <= count; ++n) {
    const KeyTrap& trap = traps_[static_cast<std::size_t>(n - 1)];
    if (!trap.pending || !trap.armed || trap.held) continue;
    if (!best || trap.pendingSince < traps_[static_cast<std::size_t>(*best - 1)].pendingSince) best = n;
  }
  return best;
}

void KeyTraps::start(int n) {
  if (!valid(n)) return;
  KeyTrap& trap = at(n);
  if (trap.pending) --pendingCount_;
  trap.pending = false;
  trap.held = true;
}

void KeyTraps::liftHold(int n) {
  if (valid(n) && at(n).armed) at(n).held = false;
}
