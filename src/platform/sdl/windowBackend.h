#pragma once
// The SDL2 window backend: the 640x350 screen shown at 4:3 in a resizable, letterboxed window
// (Alt+Enter for full screen), keys from the keyboard, time from the monotonic clock. It waits in
// SDL_WaitEventTimeout and presents only what changed, at most once per display refresh and
// always before it blocks. Closing the window, its destruction by another program, SIGINT and
// SIGTERM request the end of the program.
// No SDL type appears here: the implementation lives in windowBackend.cpp.

#include <memory>

#include "display/backend.h"
#include "display/pixelRect.h"

// Which SDL renderer draws the frames. Software draws on the CPU into the window (X11 shared
// memory on Linux); Accelerated takes SDL's default renderer (OpenGL where there is one, which
// without a GPU is a software rasteriser with threads of its own).
enum class RendererChoice { Software, Accelerated };

// The renderer the game uses (see bench/ for the figures that chose it).
inline constexpr RendererChoice chosenRenderer = RendererChoice::Software;

class WindowBackend : public BlockingBackend {
 public:
  // Opens the window at its default size; with no display (or no window) it says so in one line
  // on stderr and gives nullptr. One window backend at a time.
  static std::unique_ptr<WindowBackend> open(RendererChoice renderer = chosenRenderer);

  // Presents the screen rectangle `area` at once, whatever changed and whatever the refresh limit
  // (the benchmark measures this).
  virtual void presentNow(const Screen& screen, PixelRect area) = 0;
  // The name of the SDL renderer in use, for the benchmark's figures.
  virtual const char* rendererName() const = 0;
  // True once the window could not go on (waiting for events failed; the line on stderr says
  // why): the end of the program was requested, and it should exit with a failure code.
  virtual bool failed() const = 0;
};
