#pragma once
// A rectangle of pixels, its corner and size; empty when it has no width or no height.

#include <algorithm>

struct PixelRect {
  int xPx = 0;
  int yPx = 0;
  int widthPx = 0;
  int heightPx = 0;
  bool operator==(const PixelRect&) const = default;

  bool empty() const { return widthPx <= 0 || heightPx <= 0; }
  // The smallest rectangle holding both (an empty one adds nothing).
  PixelRect united(const PixelRect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    const int left = std::min(xPx, other.xPx);
    const int top = std::min(yPx, other.yPx);
    const int right = std::max(xPx + widthPx, other.xPx + other.widthPx);
    const int bottom = std::max(yPx + heightPx, other.yPx + other.heightPx);
    return PixelRect{left, top, right - left, bottom - top};
  }
};
