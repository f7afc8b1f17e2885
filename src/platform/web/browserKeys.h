#pragma once
// What the page makes of a key going down on the canvas, as a pure function of the DOM
// KeyboardEvent's `key` (its UTF-8 text), modifiers and repeat flag. Function, cursor and editing
// keys become scan codes; Enter, Backspace, Escape and Tab become characters; a `key` that is one
// printable ASCII character is typed as that character, so every layout types what its key shows.
// Every key the game takes is kept from the browser (F1 would open a help tab, F5 reload, F10
// move the focus), its auto-repeats included.

#include <string_view>

#include "screen/display/display.h"

struct BrowserKeyModifiers {
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

struct BrowserKeyAction {
  enum class Kind {
    LeaveToBrowser,    // no key of the game (Ctrl+R, Alt+letter, a key with no character...)
    Swallow,           // a key of the game that gives nothing now (a command key's auto-repeat)
    Game,              // the key goes to the game
    ToggleFullScreen,  // Alt+Enter, never a key of the game
  };
  Kind kind = Kind::LeaveToBrowser;
  KeyPress key{};  // for Game

  // Whether the browser's own action for the key is to be prevented.
  bool prevented() const { return kind != Kind::LeaveToBrowser; }
  bool operator==(const BrowserKeyAction& other) const {
    return kind == other.kind && key.character == other.key.character && key.scanCode == other.key.scanCode;
  }
};

// A key down. An auto-repeat gives nothing to the game, except for typed characters, Backspace
// and Tab, which repeat as on a text console. Ctrl or Meta with a character key leaves it to the
// browser (its shortcuts), unless Ctrl comes with Alt, as AltGr reports itself on some systems.
BrowserKeyAction translateBrowserKey(std::string_view key, BrowserKeyModifiers modifiers, KeyRepeat repeat);
