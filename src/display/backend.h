#pragma once
// The seams between the program and the platforms it runs on. Every platform has a clock and shows
// the screen (Backend). The window and the headless backend also block until a key or a deadline
// (BlockingBackend), and run the program from one loop written for them both
// (platform/loop/blockingLoop.h); the page never blocks and runs the engine from animation frames.
// The engine never spins: whenever it has nothing to do, the platform waits.

#include <cstdint>
#include <optional>

class Keyboard;
class Screen;

// Monotonic time in microseconds (virtual in the headless backend).
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint64_t nowUs() = 0;
};

class Backend : public Clock {
 public:
  // Shows what changed on the screen since the last present.
  virtual void present(Screen& screen) = 0;
};

class BlockingBackend : public Backend {
 public:
  // Blocks until at least one key event has been delivered to keyboard.pressKey, a quit is
  // requested, or the deadline passes (no deadline: wait for an event). Delivers every event
  // that is waiting, not just one.
  virtual void waitForEvents(Keyboard& keyboard, std::optional<std::uint64_t> deadlineUs) = 0;
  // True once the window was closed or the process was asked to stop: the program ends as F10 ends it.
  virtual bool quitRequested() const = 0;
};
