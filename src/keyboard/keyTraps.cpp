/*
 * Runs the function-key traps as small state machines: the public calls check the key number and
 * pass an event to apply, which asks nextTrapState for the new state and keeps the pending count
 * and times in step with it. findStartable then picks from those times.
 */
#include "keyboard/keyTraps.h"

TrapState nextTrapState(TrapState state, TrapEvent event) {
  switch (event) {
    case TrapEvent::Press:
      if (state.armed) state.pending = true;
      return state;
    case TrapEvent::Start:
      state.pending = false;
      state.held = true;
      return state;
    case TrapEvent::Arm:
      state.armed = true;
      state.held = false;
      return state;
    case TrapEvent::Disarm:
      return TrapState{};
    case TrapEvent::LiftHold:
      if (state.armed) state.held = false;
      return state;
  }
  return state;
}

void KeyTraps::apply(int n, TrapEvent event) {
  KeyTrap& trap = at(n);
  const TrapState next = nextTrapState(trap, event);
  // Only a change of the mark counts, so a repeated press keeps the first pendingSince and is not
  // counted twice.
  if (next.pending && !trap.pending) {
    trap.pendingSince = boundariesPassed_;
    ++pendingCount_;
  } else if (!next.pending && trap.pending) {
    --pendingCount_;
  }
  // Assigns the base part alone, leaving pendingSince as it is.
  static_cast<TrapState&>(trap) = next;
}

void KeyTraps::arm(int n) {
  if (valid(n)) apply(n, TrapEvent::Arm);
}

void KeyTraps::disarm(int n) {
  if (valid(n)) apply(n, TrapEvent::Disarm);
}

bool KeyTraps::press(int n) {
  if (!valid(n)) return false;
  const bool taken = takesPress(at(n));
  apply(n, TrapEvent::Press);
  return taken;
}

std::optional<int> KeyTraps::findStartable() const {
  std::optional<int> best;
  for (int n = 1; n <= count; ++n) {
    const KeyTrap& candidate = traps_[static_cast<std::size_t>(n - 1)];
    if (!mayStart(candidate)) continue;
    // The strict comparison lets the lower key win a tie.
    if (!best || candidate.pendingSince < traps_[static_cast<std::size_t>(*best - 1)].pendingSince) best = n;
  }
  return best;
}

void KeyTraps::start(int n) {
  if (valid(n)) apply(n, TrapEvent::Start);
}

void KeyTraps::liftHold(int n) {
  if (valid(n)) apply(n, TrapEvent::LiftHold);
}
