#pragma once
// Random keys sent to a window through the X server's XTest extension, as if typed on its
// keyboard (the server's own auto-repeat included), for the window's memory figure. Kept apart
// from the figure: Xlib's names (Display, KeyPress) clash with the game's.

#include <memory>
#include <sys/types.h>

class KeyStorm {
 public:
  // Connects to the X server of DISPLAY; ready() tells whether it could, with XTest.
  explicit KeyStorm(unsigned seed);
  ~KeyStorm();
  bool ready() const;
  // Waits up to `seconds` for a window of process `pid` (by _NET_WM_PID) and gives it the
  // keyboard focus; false if none appeared.
  bool focusWindowOf(pid_t pid, double seconds);
  // One random gust: a command key tapped or held (F1, F2, F3, F5, F8, F9), a short line of
  // digits and ball letters or a long one of any printable characters (each with Enter), a key
  // of no command (Backspace, cursor keys, F4...), a modifier alone, Alt+Enter, or a run of
  // characters outside ASCII (some typed by changing the keyboard mapping for each, as `xdotool
  // type` does). Never F10; a key read by the title loop ends the game all the same. Gives the
  // number of key presses sent.
  int gust();

 private:
  struct Connection;
  std::unique_ptr<Connection> x_;
};
