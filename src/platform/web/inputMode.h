#pragma once
// What the page's answer keys offer: the keys of an answer while a line is being read, one
// "Continue" while a single key is awaited, and nothing otherwise (in the title loop a plain key
// ends the game). The page asks here after each run of the engine: the keyboard knows whether a
// line is being read, and the engine whether its key wait awaits a key.

#include "engine/engine.h"
#include "keyboard/keyboard.h"

// The page is handed these values at start-up (pageBridge.h).
enum class InputMode { None = 0, Line = 1, Key = 2 };

InputMode inputModeOf(const Keyboard& keyboard, const Engine& engine);
