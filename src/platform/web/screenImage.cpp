#include "platform/web/screenImage.h"

#include <algorithm>

#include "platform/frame/palette.h"

PixelRect ScreenImage::update(const Framebuffer& pixels, PixelRect changed) {
  const int left = std::max(changed.xPx, 0);
  const int top = std::max(changed.yPx, 0);
  const int right = std::min(changed.xPx + changed.widthPx, screenWidthPx);
  const int bottom = std::min(changed.yPx + changed.heightPx, screenHeightPx);
  if (changed.empty() || left >= right || top >= bottom) return {};
  const PixelRect rect{left, top, right - left, bottom - top};
  pixels_.resize(static_cast<std::size_t>(rect.widthPx) * static_cast<std::size_t>(rect.heightPx));
  for (int y = top; y < bottom; ++y) {
    indicesToPixels(pixels.data() + static_cast<std::size_t>(y) * screenWidthPx + static_cast<std::size_t>(left),
                    static_cast<std::size_t>(rect.widthPx),
                    pixels_.data() + static_cast<std::size_t>(y - top) * static_cast<std::size_t>(rect.widthPx),
                    PixelLayout::CanvasRgba);
  }
  return rect;
}
