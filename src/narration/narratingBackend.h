#pragma once
// A backend that narrates (twelveballs --narrate): it hands everything to the backend that shows
// the game and, each time a run of the engine has ended and the screen is presented, writes the
// narrator's new sentences to a stream, one a line, so that a terminal's screen reader can
// follow the game.

#include <cstdint>
#include <cstdio>
#include <functional>

#include "narration/narrator.h"
#include "display/backend.h"

class NarratingBackend : public BlockingBackend {
 public:
  // `progress` tells how far the program has come; `out` stays open.
  NarratingBackend(BlockingBackend& shown, const GameState& state, std::function<Progress()> progress, std::FILE* out)
      : shown_(shown), state_(state), progress_(std::move(progress)), out_(out) {}

  std::uint64_t nowUs() override { return shown_.nowUs(); }
  void present(Display& display) override;
  void waitForEvents(Display& display, std::optional<std::uint64_t> deadlineUs) override {
    shown_.waitForEvents(display, deadlineUs);
  }
  bool quitRequested() const override { return shown_.quitRequested(); }

  // Says that the program has ended.
  void ended();

 private:
  void writeLine(std::string_view sentence);

  BlockingBackend& shown_;
  const GameState& state_;
  std::function<Progress()> progress_;
  std::FILE* out_;
  Narrator narrator_;
};
