#pragma once
// The picture of the screen that the page puts on its canvas: the pixels of the rectangle that
// changed, in the canvas's byte order, converted through the one palette (platform/frame). The
// display says what changed; nothing here keeps a copy of the screen. Pure: no browser.

#include <cstdint>
#include <memory>

#include "display/pixelRect.h"
#include "display/screen.h"

class ScreenImage {
 public:
  // Converts the part of `changed` that lies on the screen and gives that part; its pixels are
  // then in rgba(), row by row, four bytes a pixel (R, G, B, A), opaque. Empty when none of it
  // lies on the screen.
  PixelRect update(const Framebuffer& pixels, PixelRect changed);
  const std::uint8_t* rgba() const { return reinterpret_cast<const std::uint8_t*>(pixels_.get()); }

 private:
  // Room for the whole screen, never cleared: each update writes every pixel it gives (clearing
  // the whole screen's room first cost as much as converting it).
  std::unique_ptr<std::uint32_t[]> pixels_{new std::uint32_t[static_cast<std::size_t>(screenWidthPx) * screenHeightPx]};
};
