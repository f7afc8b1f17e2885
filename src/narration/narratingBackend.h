#pragma once
// A backend that narrates (twelveballs --narrate, --speak): it hands everything to the backend
// that shows the game and, each time a run of the engine has ended and the screen is presented,
// tells each sink what the narrator observed (narrationSink.h).

#include <cstdint>
#include <functional>
#include <vector>

#include "narration/narrationSink.h"
#include "narration/narrator.h"
#include "display/backend.h"

class NarratingBackend : public BlockingBackend {
 public:
  // `progress` tells how far the program has come; the sinks outlive the backend.
  NarratingBackend(BlockingBackend& shown, const GameState& state, std::function<Progress()> progress,
                   std::vector<NarrationSink*> sinks)
      : shown_(shown), state_(state), progress_(std::move(progress)), sinks_(std::move(sinks)) {}

  std::uint64_t nowUs() override { return shown_.nowUs(); }
  void present(Display& display) override;
  void waitForEvents(Display& display, std::optional<std::uint64_t> deadlineUs) override {
    shown_.waitForEvents(display, deadlineUs);
  }
  bool quitRequested() const override { return shown_.quitRequested(); }

  // Says that the program has ended.
  void ended();

 private:
  BlockingBackend& shown_;
  const GameState& state_;
  std::function<Progress()> progress_;
  std::vector<NarrationSink*> sinks_;
  Narrator narrator_;
};
