#pragma once
// The ten function-key traps (F1..F10). A trap is armed or not, may carry a pending mark (pressed,
// handler not started yet) and a hold (set while its handler is being started, lifted when the key
// is armed again or its interruption entry is removed). A held key still takes presses and
// remembers one of them. The display keeps the states; the engine keeps each key's handler and
// starts it.

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>


// What the rules of a trap look at.
struct TrapState {
  bool armed = false;
  bool pending = false;
  bool held = false;
  bool operator==(const TrapState&) const = default;
};

// What happens to a trap: a press of its key, the start of its handler, armKey, disarmKey, and the
// lift of its hold when its interruption entry is removed.
enum class TrapEvent { Press, Start, Arm, Disarm, LiftHold };

// The rules of one trap, a pure function: the state after `event`. A press sets the pending mark
// of an armed trap (a held one too: it remembers one press) and changes nothing otherwise; a start
// clears the mark and sets the hold; arming arms and lifts the hold, the mark stays; disarming
// clears everything; a lift clears the hold of an armed trap only.
TrapState nextTrapState(TrapState state, TrapEvent event);
// Whether a press is taken by the trap (it never reaches the key queue): the trap is armed.
inline bool takesPress(TrapState state) { return state.armed; }
// Whether the trap's handler may start at a step boundary: pending, armed and not held.
inline bool mayStart(TrapState state) { return state.pending && state.armed && !state.held; }

struct KeyTrap : TrapState {
  std::uint64_t pendingSince = 0;  // how many step boundaries had passed when the key became pending
};

class KeyTraps {
 public:
  static constexpr int count = 10;

  // Each applies the rules of nextTrapState to the trap of F n; n outside 1..10 is ignored.
  void arm(int n);
  void disarm(int n);
  // A press of F n: true when the trap took it (the key is armed), false when it is an ordinary key.
  bool press(int n);
  // The key to start at this boundary: pending, armed and not held, the earliest to become pending,
  // ties in the order F1..F10. Cheap when nothing is pending.
  std::optional<int> startable() const {
    if (pendingCount_ == 0) return std::nullopt;
    return findStartable();
  }
  // The handler of n is being started.
  void start(int n);
  // The interruption entry of n was removed.
  void liftHold(int n);
  // The engine reports every step boundary it takes (`boundaries` of them, for the counts of a
  // pause credited at once). Keys that became pending between the same two boundaries start in
  // the order F1..F10, whatever order they were pressed in; a press is taken when the backend
  // delivers it, so keys delivered together were pressed between the same two boundaries.
  void passBoundaries(std::uint64_t boundaries = 1) { boundariesPassed_ += boundaries; }
  // The trap of F n; n must be 1..10.
  const KeyTrap& trap(int n) const {
    assert(valid(n) && "traps are F1..F10");
    return traps_[static_cast<std::size_t>(n - 1)];
  }
  static bool valid(int n) { return n >= 1 && n <= count; }

 private:
  std::optional<int> findStartable() const;
  KeyTrap& at(int n) { return traps_[static_cast<std::size_t>(n - 1)]; }
  // Moves the trap of a valid n by the rules, keeping the count of pending traps and the time a
  // trap became pending.
  void apply(int n, TrapEvent event);
  std::array<KeyTrap, count> traps_{};
  int pendingCount_ = 0;
  std::uint64_t boundariesPassed_ = 0;
};
