// The key queue: function keys go to their traps first, every other key waits here for pollKey
// or the line input.
#include "screen/display/display.h"

void Display::pressKey(KeyPress key) {
  if (key.character == 0 && key.scanCode >= ScanCode::f1 && key.scanCode <= ScanCode::f10) {
    if (traps_.press(key.scanCode - ScanCode::f1 + 1)) return;
  }
  if (keys_.size() < keyQueueCapacity) keys_.push_back(key);
}

std::string Display::pollKey() {
  if (keys_.empty()) return "";
  const KeyPress key = keys_.front();
  keys_.pop_front();
  if (key.character != 0) return std::string(1, key.character);
  return std::string{'\0', static_cast<char>(key.scanCode)};
}

bool Display::keyQueued() const { return !keys_.empty(); }
