#pragma once
// The outline of an axis-aligned ellipse as one quadrant of points, mirrored by the caller.

#include <vector>

struct QuadrantPoint {
  int dx = 0;
  int dy = 0;
  bool operator==(const QuadrantPoint&) const = default;
};

// The points (dx, dy >= 0) of the lower-right quadrant of the ellipse with horizontal
// semi-axis a and vertical semi-axis b (midpoint algorithm), from (0, b) to (a, 0), each pixel
// next to the one before it. Empty when a or b is negative; a or b zero give a straight run.
std::vector<QuadrantPoint> ellipseQuadrant(int a, int b);
