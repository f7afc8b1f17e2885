/*
 * Observes once per run, since the narrator remembers what it has said, and gives each sink that
 * one result.
 */
#include "narration/narrationHook.h"

bool NarrationHook::ranUntilBlocked(const Engine::Blocked&) {
  const Narration narration = narrator_.observe(readScreen(display_), state_, engine_.progress());
  for (NarrationSink* sink : sinks_) sink->tell(narration);
  return false;
}

void NarrationHook::ended() {
  for (NarrationSink* sink : sinks_) sink->ended();
}
