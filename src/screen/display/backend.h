#pragma once
// The seam between the program and a backend (the SDL2 window, or the headless one of the tests
// and benchmarks): a clock, presenting the screen, and waiting for key events until a deadline.
// The engine never spins: whenever it has nothing to do it calls waitForEvents.

#include <cstdint>
#include <optional>

class Display;

class Backend {
 public:
  virtual ~Backend() = default;
  // Monotonic time in microseconds (virtual in the headless backend).
  virtual std::uint64_t nowUs() = 0;
  // Shows the framebuffer if it changed since the last present (display.takeChanged()).
  virtual void present(Display& display) = 0;
  // Blocks until at least one key event has been delivered to display.pressKey, a quit is
  // requested, or the deadline passes (no deadline: wait for an event). Delivers every event
  // that is waiting, not just one.
  virtual void waitForEvents(Display& display, std::optional<std::uint64_t> deadlineUs) = 0;
  // True once the window was closed or the process was asked to stop: the program ends as F10 ends it.
  virtual bool quitRequested() const = 0;
};
