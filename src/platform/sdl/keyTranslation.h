#pragma once
// What the window makes of keyboard events, as pure functions: a key going down (by its SDL key
// code and modifier bits, passed as plain integers) and a piece of typed text. Function, cursor and
// editing keys become scan codes; Enter, Backspace, Escape and Tab become characters; every other
// character comes from typed text, so each keyboard layout types what its keys show.

#include <cstdint>
#include <string_view>
#include <vector>

#include "display/display.h"

struct KeyAction {
  enum class Kind { Ignore, Game, ToggleFullScreen };
  Kind kind = Kind::Ignore;
  KeyPress key{};  // for Game
  bool operator==(const KeyAction& other) const {
    return kind == other.kind && key.character == other.key.character &&
           key.scanCode == other.key.scanCode;
  }
};

// A key down. Alt+Enter toggles full screen and never reaches the game. An auto-repeat gives
// nothing, except for Backspace and Tab, which repeat as typed characters do. Keys that type
// printable characters give nothing here (their text event carries them).
KeyAction translateKeyDown(std::int32_t sdlKeycode, std::uint16_t sdlModifiers, KeyRepeat repeat);

// The printable ASCII characters of a UTF-8 text event, in order; any other character (a
// multi-byte sequence or a control character) is left out whole.
std::vector<KeyPress> translateText(std::string_view utf8);
