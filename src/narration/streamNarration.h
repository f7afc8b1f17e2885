#pragma once
// Narration on a stream (twelveballs --narrate): after each run of the engine, on the one hook
// every platform runs (engine/afterRun.h), the narrator's new sentences are written to a stream,
// one a line, so that a terminal's screen reader can follow the game.

#include <cstdio>
#include <string_view>

#include "display/display.h"
#include "engine/afterRun.h"
#include "narration/narrator.h"

class StreamNarration final : public AfterRun {
 public:
  // Narrates what `display` and `state` show after each run of `engine`; all of them, and `out`,
  // outlive this.
  StreamNarration(Engine& engine, const Display& display, const GameState& state, std::FILE* out)
      : AfterRun(engine), engine_(engine), display_(display), state_(state), out_(out) {}

  bool ranUntilBlocked(const Engine::Blocked& blocked) override;
  // Says that the program has ended.
  void ended();

 private:
  void writeLine(std::string_view sentence);

  const Engine& engine_;
  const Display& display_;
  const GameState& state_;
  std::FILE* out_;
  Narrator narrator_;
};
