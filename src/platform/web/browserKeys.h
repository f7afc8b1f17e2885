#pragma once
// What the page makes of a key going down on the canvas, as a pure function of the DOM
// KeyboardEvent's `key` (its UTF-8 text), modifiers and repeat flag. Function, cursor and editing
// keys become scan codes; Enter, Backspace and Escape become characters; a `key` that is one
// printable ASCII character is typed as that character, so every layout types what its key shows.
// Every key the game takes is kept from the browser (F1 would open a help tab, F5 reload, F10
// move the focus), its auto-repeats included. The browser keeps Tab (the focus leaves the game
// and comes back), F11, F12, and every key with Ctrl, Alt or Meta but Alt+Enter.

#include <string_view>

#include "display/display.h"

struct BrowserKeyModifiers {
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

struct BrowserKeyAction {
  enum class Kind {
    LeaveToBrowser,    // no key of the game (Tab, F11, F12, Ctrl+R, Alt+F4, a key with no character...)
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

// A key down. An auto-repeat gives nothing to the game, except for typed characters and
// Backspace, which repeat as on a text console. Tab, F11 and F12, and a key with Ctrl, Alt or Meta,
// are left to the browser (moving the focus, its full screen and tools, its shortcuts, the
// system's), but for Alt+Enter and for a character typed with Ctrl and Alt together, as AltGr
// reports itself on some systems.
BrowserKeyAction translateBrowserKey(std::string_view key, BrowserKeyModifiers modifiers, KeyRepeat repeat);
