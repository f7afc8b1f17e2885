// The speech of the Windows build: Windows has no speech-dispatcher, so --speak says so and the
// game plays silently, and no screen reader is asked after.
#include "platform/speech/speech.h"

std::unique_ptr<NarrationSink> connectSpeech(std::string& why) {
  why = "this Windows build has no speech";
  return nullptr;
}

bool screenReaderRuns() { return false; }
