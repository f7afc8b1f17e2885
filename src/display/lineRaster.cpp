/*
 * Cuts a segment by narrowing the range of t, 0 at its first end and 1 at its second, against each
 * edge in turn.
 */
#include "display/lineRaster.h"

namespace raster {

bool cutSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right, double bottom) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  double enter = 0.0;
  double leave = 1.0;
  // Each edge: p * t <= q keeps the point inside.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
  for (int edge = 0; edge < 4; ++edge) {
    // Parallel to this edge: no t changes the side it lies on, and the division below would be by
    // zero.
    if (p[edge] == 0.0) {
      if (q[edge] < 0.0) return false;
      continue;
    }
    const double t = q[edge] / p[edge];
    if (p[edge] < 0.0) {
      if (t > leave) return false;
      if (t > enter) enter = t;
    } else {
      if (t < enter) return false;
      if (t < leave) leave = t;
    }
  }
  // Held apart because the second end still needs the original x1 and y1.
  const double startX = x1 + enter * dx, startY = y1 + enter * dy;
  x2 = x1 + leave * dx;
  y2 = y1 + leave * dy;
  x1 = startX;
  y1 = startY;
  return true;
}

}  // namespace raster
