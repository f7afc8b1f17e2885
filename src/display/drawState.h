#pragma once
#include <cstdint>

// The pen of the drawing command strings. Positions are kept in 1/256 of a pixel so that chains
// of turned moves carry their fractions exactly. clearScreen resets position and turn angle.
struct DrawState {
  static constexpr std::int32_t unitsPerPixel = 256;
  std::int64_t penX = 320 * unitsPerPixel;
  std::int64_t penY = 175 * unitsPerPixel;
  std::uint8_t colour = 15;
  bool turned = false;      // false: no turn angle
  int turnDegrees = 0;      // 0..360 when turned
  bool blindNext = false;   // B prefix: the next move draws nothing
  bool stayNext = false;    // N prefix: the next move leaves the pen where it was
  bool operator==(const DrawState&) const = default;
};
