#pragma once
// The display component: the screen (screen.h: framebuffer, text cells, drawing), the keyboard
// (the layer below, keyboard/: key queue, line editor, function-key traps) and the random
// generator, joined under the names the routines use. The keyboard never draws; the one
// operation that needs both, the line input, is joined here: the line editor decides what each
// key does and the display shows its echo on the screen.
//
// The display never waits and knows nothing of the game: `readLine` is split into `beginLine` and
// `continueLine` so that the engine can block for keys between them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard/keyboard.h"
#include "display/random.h"
#include "display/screen.h"

class Display : public Screen {
 public:
  // --- Keyboard (keyboard/keyboard.h says what each does) ------------------------------------
  void pressKey(KeyPress key) { keyboard_.pressKey(key); }
  std::string pollKey() { return keyboard_.pollKey(); }
  bool keyQueued() const { return keyboard_.keyQueued(); }

  // Line input, in two halves. beginLine writes the prompt and "? " if asked; continueLine
  // takes queued keys (echo in the text colour, Backspace, Enter) and gives the result once a
  // line has been accepted: less leading and trailing blanks, or the quoted text. A line with
  // anything but blanks after its item gets a line end, "Redo from start", a line end and the
  // prompt again. Printable ASCII only; at most 255 characters; typing stops at the end of the
  // row.
  void beginLine(std::string_view prompt, Question question, LineEnd lineEnd);
  std::optional<std::string> continueLine();
  bool lineActive() const { return keyboard_.lineActive(); }

  // --- Function-key traps (n = 1..10 for F1..F10, rounded; other n are ignored) -------------
  void armKey(float n) { keyboard_.traps().arm(roundHalfEven(n)); }
  void disarmKey(float n) { keyboard_.traps().disarm(roundHalfEven(n)); }
  KeyTraps& traps() { return keyboard_.traps(); }
  const KeyTraps& traps() const { return keyboard_.traps(); }

  Keyboard& keyboard() { return keyboard_; }
  const Keyboard& keyboard() const { return keyboard_; }

  // --- Random (random.h) ----------------------------------------------------------------------
  float randomUnit() { return random_.unit(); }
  void reseedFromClock() { random_.reseedFromClock(); }
  void scriptRandom(std::vector<float> values) { random_.script(std::move(values)); }
  void keepDraws(std::vector<float>* log) { random_.keepDraws(log); }

 private:
  // The prompt, and a line end first when it filled its row to the end.
  void writePrompt();

  Keyboard keyboard_;
  RandomSource random_;
};
