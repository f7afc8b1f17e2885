#pragma once
// What the program asks of the window's speech, without speech-dispatcher's headers: a build
// that has none (Windows) links a stand-in of these instead (windows/noSpeech.cpp).

#include <memory>
#include <string>

#include "narration/narrationSink.h"

// The narrator's sentences spoken through speech-dispatcher (SpeechNarration); nullptr, with `why`
// saying what failed, where it cannot be reached.
std::unique_ptr<NarrationSink> connectSpeech(std::string& why);

// Whether the desktop says a screen reader runs: the accessibility bus's ScreenReaderEnabled,
// asked on the session bus (never starting a service or a bus to answer).
bool screenReaderRuns();
