#pragma once
// Where the window's narration goes: the lines of --narrate, the speech of --speak. Each is told
// what the narrator observed after every run of the engine, and that the program has ended.

#include "narration/narrator.h"

class NarrationSink {
 public:
  virtual ~NarrationSink() = default;
  virtual void tell(const Narration& narration) = 0;
  virtual void ended() = 0;
  // Whether what was to be told was lost (the output failed).
  virtual bool failed() const { return false; }
};
