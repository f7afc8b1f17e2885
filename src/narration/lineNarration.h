#pragma once
// twelveballs --narrate: each new sentence as a line on a stream (standard output), flushed at
// once, so that a terminal's screen reader can follow the game. An output that fails (a pipe
// whose reader has gone, a full disk) ends the narration with one line on standard error that
// says why; the game plays on, and failed() tells the program to end with a failing status.
// Writes to a broken pipe give an error only while SIGPIPE is ignored (the program ignores it).

#include <cstdio>
#include <string_view>

#include "narration/narrationSink.h"

class LineNarration final : public NarrationSink {
 public:
  // `out` stays open; nullptr: no output, and nothing is written.
  explicit LineNarration(std::FILE* out) : out_(out) {}

  void tell(const Narration& narration) override;
  void ended() override;
  bool failed() const override { return failed_; }

 private:
  void writeLine(std::string_view sentence);

  std::FILE* out_;
  bool failed_ = false;
};
