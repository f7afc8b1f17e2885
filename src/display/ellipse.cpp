#include "display/ellipse.h"

#include <cstdint>

std::vector<QuadrantPoint> ellipseQuadrant(int a, int b) {
  std::vector<QuadrantPoint> points;
  if (a < 0 || b < 0) return points;
  // Degenerate ellipses are a straight run along the one axis that has length.
  if (a == 0) {
    for (int dy = b; dy >= 0; --dy) points.push_back({0, dy});
    return points;
  }
  if (b == 0) {
    for (int dx = 0; dx <= a; ++dx) points.push_back({dx, 0});
    return points;
  }
  const std::int64_t a2 = std::int64_t{a} * a;
  const std::int64_t b2 = std::int64_t{b} * b;
  std::int64_t x = 0;
  std::int64_t y = b;
  // Region 1: the slope is shallower than -1; step x every time. Decision values are scaled by 4.
  std::int64_t decision = 4 * b2 - 4 * a2 * b + a2;
  while (b2 * x <= a2 * y) {
    points.push_back({static_cast<int>(x), static_cast<int>(y)});
    if (decision >= 0) {
      --y;
      decision -= 8 * a2 * y;
    }
    ++x;
    decision += 4 * b2 * (2 * x + 1);
  }
  // Region 2: steeper; step y every time.
  decision = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
  while (y >= 0) {
    points.push_back({static_cast<int>(x), static_cast<int>(y)});
    if (decision <= 0) {
      ++x;
      decision += 8 * b2 * x;
    }
    --y;
    decision += 4 * a2 * (1 - 2 * y);
  }
  return points;
}
