#pragma once
// The window's narration (twelveballs --narrate, --speak): after each run of the engine, on the
// one hook every platform runs (engine/afterRun.h), each sink is told what the narrator observed
// (narrationSink.h): the lines on standard output, the speech.

#include <vector>

#include "display/display.h"
#include "engine/afterRun.h"
#include "narration/narrationSink.h"
#include "narration/narrator.h"

class NarrationHook final : public AfterRun {
 public:
  // Narrates what `display` and `state` show after each run of `engine`; all of them, and the
  // sinks, outlive this.
  NarrationHook(Engine& engine, const Display& display, const GameState& state, std::vector<NarrationSink*> sinks)
      : AfterRun(engine), engine_(engine), display_(display), state_(state), sinks_(std::move(sinks)) {}

  bool ranUntilBlocked(const Engine::Blocked& blocked) override;
  // Says that the program has ended.
  void ended();

 private:
  const Engine& engine_;
  const Display& display_;
  const GameState& state_;
  std::vector<NarrationSink*> sinks_;
  Narrator narrator_;
};
