#pragma once
// The picture of the screen that the page shows, kept on the C++ side: the framebuffer last
// shown, and the RGBA pixels (the canvas's byte order) of the rectangle that changed since, so
// that each present puts only that rectangle on the canvas. Pure: no browser.

#include <cstdint>
#include <vector>

#include "platform/frame/viewport.h"
#include "screen/display/display.h"

class ScreenImage {
 public:
  // The smallest rectangle of `pixels` that differs from the framebuffer last shown (all black
  // before the first), now taken as shown; its RGBA pixels are then in rgba(), row by row, four
  // bytes a pixel, opaque. Empty (zero width) when nothing changed.
  PixelRect update(const Framebuffer& pixels);
  const std::vector<std::uint8_t>& rgba() const { return rgba_; }

  // Forgets what was shown: the next update takes the whole picture from black.
  void reset();

 private:
  Framebuffer shown_{};
  std::vector<std::uint8_t> rgba_;
};
