#pragma once
// The keyboard, the layer below the display: the key queue, the line editor and the ten
// function-key traps. Keys arrive from the backends by pressKey; the routines poll them, read lines
// and arm the traps; the engine starts the trapped keys' handlers through traps(). It draws
// nothing: the line input's prompt and echo are shown by the display (display.h).

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "keyboard/keyPress.h"
#include "keyboard/keyTraps.h"
#include "keyboard/lineEditor.h"

class Keyboard {
 public:
  static constexpr std::size_t queueCapacity = 256;

  // Where the backends deliver every key press. A press of an armed function key sets its
  // pending mark and goes no further; every other key joins the key queue (bounded: the oldest
  // keys are kept and further ones dropped when it is full).
  void pressKey(KeyPress key);
  // Every press from now on is also added to `log`, in order (null: none is): the page keeps its
  // run by the keys it was given (platform/web/keep/runKeeper.h).
  void keepPresses(std::vector<KeyPress>* log) { pressLog_ = log; }
  // Never waits: "" when no key is queued, else the key's character, or "\0" and the scan code.
  std::string pollKey();
  bool keyQueued() const { return !keys_.empty(); }
  // The oldest queued key, taken from the queue; none when it is empty.
  std::optional<KeyPress> takeKey();

  LineEditor& line() { return line_; }
  // Whether a line is being read (between beginLine and the Enter that accepts it).
  bool lineActive() const { return line_.active(); }

  KeyTraps& traps() { return traps_; }
  const KeyTraps& traps() const { return traps_; }

 private:
  std::deque<KeyPress> keys_;
  LineEditor line_;
  KeyTraps traps_;
  std::vector<KeyPress>* pressLog_ = nullptr;
};
