#pragma once
// The ten function-key traps (F1..F10). A trap is armed or not, may carry a pending mark (pressed,
// handler not started yet) and a hold (set while its handler is being started, lifted when the key
// is armed again or its interruption entry is removed). A held key still takes presses and
// remembers one of them. The display keeps the states and each key's handler, opaque to it; the
// engine starts the handlers.

#include <array>
#include <cstdint>
#include <optional>

#include "screen/display/opaqueFunction.h"

struct KeyTrap {
  bool armed = false;
  bool pending = false;
  bool held = false;
  std::uint64_t pendingSince = 0;  // how many step boundaries had passed when the key became pending
  OpaqueFunction handler{};  // the routine the engine starts for the key; none: the key does nothing
};

class KeyTraps {
 public:
  static constexpr int count = 10;

  // armKey: armed, hold lifted. disarmKey: not armed, no pending mark, no hold.
  void arm(int n);
  void disarm(int n);
  void bind(int n, OpaqueFunction handler);
  // A press of F n: true when the trap took it (the key is armed), false when it is an ordinary key.
  bool press(int n);
  // The key to start at this boundary: pending, armed and not held, the earliest to become pending,
  // ties in the order F1..F10. Cheap when nothing is pending.
  std::optional<int> startable() const {
    if (pendingCount_ == 0) return std::nullopt;
    return findStartable();
  }
  // Clears the pending mark and sets the hold: the handler of n is being started.
  void start(int n);
  // Lifts the hold of n if it is armed (its interruption entry was removed).
  void liftHold(int n);
  // The engine reports every step boundary it takes (`boundaries` of them, for the counts of a
  // pause credited at once). Keys that became pending between the same two boundaries start in
  // the order F1..F10, whatever order they were pressed in; a press is taken when the backend
  // delivers it, so keys delivered together were pressed between the same two boundaries.
  void passBoundaries(std::uint64_t boundaries = 1) { boundariesPassed_ += boundaries; }
  const KeyTrap& trap(int n) const { return traps_[static_cast<std::size_t>(n - 1)]; }
  static bool valid(int n) { return n >= 1 && n <= count; }

 private:
  std::optional<int> findStartable() const;
  KeyTrap& at(int n) { return traps_[static_cast<std::size_t>(n - 1)]; }
  std::array<KeyTrap, count> traps_{};
  int pendingCount_ = 0;
  std::uint64_t boundariesPassed_ = 0;
};
