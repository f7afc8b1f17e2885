#pragma once
// The picture of the screen that the page puts on its canvas: the pixels of the rectangle that
// changed, in the canvas's byte order, converted through the one palette (platform/frame). The
// display says what changed; nothing here keeps a copy of the screen. Pure: no browser.

#include <cstdint>
#include <vector>

#include "display/pixelRect.h"
#include "display/screen.h"

class ScreenImage {
 public:
  // Converts the part of `changed` that lies on the screen and gives that part; its pixels are
  // then in rgba(), row by row, four bytes a pixel (R, G, B, A), opaque. Empty when none of it
  // lies on the screen.
  PixelRect update(const Framebuffer& pixels, PixelRect changed);
  const std::uint8_t* rgba() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }

 private:
  std::vector<std::uint32_t> pixels_;
};
