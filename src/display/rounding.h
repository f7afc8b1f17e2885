#pragma once
#include <cmath>
#include <limits>

// Rounds a real to the nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4,
// 10.5 gives 10), clamped to the int range; NaN gives 0. Every real that serves as an index, a
// text position, a colour or a coordinate goes through it.
inline int roundHalfEven(float value) {
  if (std::isnan(value)) return 0;
  const double limit = static_cast<double>(std::numeric_limits<int>::max());
  const double rounded = std::nearbyint(static_cast<double>(value));  // default mode: to even
  if (rounded >= limit) return std::numeric_limits<int>::max();
  if (rounded <= -limit) return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}
