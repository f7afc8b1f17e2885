#include "narration/narratingBackend.h"

void NarratingBackend::present(Display& display) {
  shown_.present(display);
  const Narration narration = narrator_.observe(readScreen(display), state_, progress_());
  for (NarrationSink* sink : sinks_) sink->tell(narration);
}

void NarratingBackend::ended() {
  for (NarrationSink* sink : sinks_) sink->ended();
}
