#pragma once
// The one hook after each run of the engine. Whatever runs the engine (the blocking loop of the
// window and the headless backend, the page's animation frames, the tests' harness) does it by
// runUntilBlocked, which calls every hook each time the routines all wait. What watches or drives
// the program from outside the routines hangs off it, the same on every platform: the narrator,
// which reads the screen after each run, and the opening of a shared game, which presses the keys
// a player would press and has the engine run on.

#include "engine/engine.h"

class AfterRun {
 public:
  // Called after each run of `engine` from now on, after the hooks made before it, for as long as
  // both live. Never made or destroyed while the engine calls its hooks.
  explicit AfterRun(Engine& engine);
  virtual ~AfterRun();
  AfterRun(const AfterRun&) = delete;
  AfterRun& operator=(const AfterRun&) = delete;

  // Every routine waits; `blocked` says for what (never called once the program has ended). True
  // when this delivered input (pressed keys), so that the routines run again before
  // runUntilBlocked returns.
  virtual bool ranUntilBlocked(const Engine::Blocked& blocked) = 0;

 private:
  friend class Engine;
  Engine* engine_;  // none once the engine is gone
};
