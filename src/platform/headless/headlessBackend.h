#pragma once
// The headless backend: the same Display, a scripted keyboard and a virtual clock. Time passes
// only when the program waits, so pauses take no real time and every run is exact.

#include <cstdint>
#include <deque>
#include <optional>

#include "display/backend.h"
#include "display/display.h"

class HeadlessBackend final : public BlockingBackend {
 public:
  std::uint64_t nowUs() override { return nowUs_; }
  void present(Screen& screen) override;
  // Delivers the scripted events that are due by the deadline (moving the clock to the first of
  // them), or moves the clock to the deadline. With no deadline and no event left it marks
  // itself starved, which ends the blocking loop.
  void waitForEvents(Keyboard& keyboard, std::optional<std::uint64_t> deadlineUs) override;
  bool quitRequested() const override { return quit_ || starved_; }

  // Script: a key press `afterUs` after the previous scripted event (or after now).
  void scriptKey(KeyPress key, std::uint64_t afterUs = 0);
  void scriptQuit(std::uint64_t afterUs = 0);
  bool scriptEmpty() const { return script_.empty(); }
  void setNowUs(std::uint64_t us) { nowUs_ = us; }
  std::uint64_t presents() const { return presents_; }

 private:
  struct Event {
    std::uint64_t atUs = 0;
    std::optional<KeyPress> key;  // none: a quit request
  };
  std::uint64_t lastScriptedUs() const { return script_.empty() ? nowUs_ : script_.back().atUs; }

  std::uint64_t nowUs_ = 0;
  std::deque<Event> script_;
  bool quit_ = false;
  bool starved_ = false;
  std::uint64_t presents_ = 0;
};
