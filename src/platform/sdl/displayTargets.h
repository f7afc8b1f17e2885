#pragma once
// Which windowing systems the environment lets the game reach, worked out before SDL starts: the
// X display that DISPLAY names, and the Wayland socket that WAYLAND_DISPLAY names (a path, or a
// name inside XDG_RUNTIME_DIR, as Wayland's own library finds it). Only those are tried, so that
// the one line saying no display is available can name what was tried, and no library is asked
// for a display it cannot reach (Wayland's library prints its own complaint about
// XDG_RUNTIME_DIR when asked without one). No SDL here.

#include <string>

// The variables as found; an empty string stands for a variable that is not set.
struct DisplayEnvironment {
  std::string display;
  std::string waylandDisplay;
  std::string xdgRuntimeDir;
};

struct DisplayTargets {
  std::string x11Display;     // as DISPLAY names it (":0"), empty when there is none to try
  std::string waylandSocket;  // the socket's path, empty when there is none to try
  // Why WAYLAND_DISPLAY, though set, names no socket that can be tried; empty otherwise.
  std::string waylandProblem;

  bool anything() const { return !x11Display.empty() || !waylandSocket.empty(); }
  // The SDL video driver that reaches exactly these: "x11", "wayland", or "" for SDL's own
  // choice between both (also when there is nothing to try).
  const char* videoDriver() const;
  // What the no-display line says after "no display available": what was tried, or why nothing
  // could be, e.g. "cannot reach X display :0 or Wayland socket /run/user/1000/wayland-0".
  std::string whyNoDisplay() const;
};

DisplayTargets displayTargets(const DisplayEnvironment& environment);

// The three variables of this process's environment.
DisplayEnvironment displayEnvironment();
