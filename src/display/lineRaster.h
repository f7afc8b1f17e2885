#pragma once
// Bresenham lines between whole pixels, both ends included. A line that reaches far off the
// screen is first cut to a margin around it, so drawing cost stays bounded whatever the
// coordinates; the pixels on the screen are then those of the cut line.

#include <cstdint>
#include <cstdlib>

namespace raster {

// Lines whose end points all lie within this distance of the origin are drawn uncut.
inline constexpr int uncutLimitPx = 16384;

// Cuts the segment to the rectangle [left,right] x [top,bottom] (Liang-Barsky); false if it
// misses the rectangle.
bool cutSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right, double bottom);

// Calls plot(x, y) for every pixel of the line from (x1,y1) to (x2,y2), in order from the first
// end. Pixels off the screen are passed too unless the line was cut; the caller clips.
template <class Plot>
void forEachLinePixel(int x1, int y1, int x2, int y2, int screenWidth, int screenHeight, Plot&& plot) {
  const bool far = std::abs(static_cast<long long>(x1)) > uncutLimitPx || std::abs(static_cast<long long>(y1)) > uncutLimitPx ||
                   std::abs(static_cast<long long>(x2)) > uncutLimitPx || std::abs(static_cast<long long>(y2)) > uncutLimitPx;
  if (far) {
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (!cutSegment(ax, ay, bx, by, -2.0, -2.0, screenWidth + 1.0, screenHeight + 1.0)) return;
    x1 = static_cast<int>(ax < 0 ? ax - 0.5 : ax + 0.5);
    y1 = static_cast<int>(ay < 0 ? ay - 0.5 : ay + 0.5);
    x2 = static_cast<int>(bx < 0 ? bx - 0.5 : bx + 0.5);
    y2 = static_cast<int>(by < 0 ? by - 0.5 : by + 0.5);
  }
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1;
  const int stepY = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    plot(x1, y1);
    if (x1 == x2 && y1 == y2) return;
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x1 += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      y1 += stepY;
    }
  }
}

}  // namespace raster
