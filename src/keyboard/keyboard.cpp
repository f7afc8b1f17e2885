// The key queue: function keys go to their traps first, every other key waits here for pollKey
// or the line input.
#include "keyboard/keyboard.h"

void Keyboard::pressKey(KeyPress key) {
  if (pressLog_) pressLog_->push_back(key);
  if (const int n = key.commandKey(); n != 0 && traps_.press(n)) return;
  if (keys_.size() < queueCapacity) keys_.push_back(key);
}

std::optional<KeyPress> Keyboard::takeKey() {
  if (keys_.empty()) return std::nullopt;
  const KeyPress key = keys_.front();
  keys_.pop_front();
  return key;
}

std::string Keyboard::pollKey() {
  const std::optional<KeyPress> key = takeKey();
  if (!key) return "";
  if (key->character != 0) return std::string(1, key->character);
  return std::string{'\0', static_cast<char>(key->scanCode)};
}
