#pragma once
// How the window shows the framebuffer. The game's colour indices go through the palette only
// here, at present time. Two ways: on the CPU into the window's own surface (SurfacePresenter),
// or through an SDL renderer with textures (TexturePresenter).

#include "display/display.h"

enum class Redraw { Changes, All };  // All: the window was resized or exposed

class FramePresenter {
 public:
  virtual ~FramePresenter() = default;
  // Shows the framebuffer in the window at its current size: at least the screen rectangle
  // `changed` (what the display says changed since the last show), or everything with
  // Redraw::All.
  virtual void show(const Framebuffer& pixels, PixelRect changed, Redraw redraw) = 0;
  // A short name of the way frames are drawn, for the benchmark.
  virtual const char* name() const = 0;
};
