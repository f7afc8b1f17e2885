#pragma once
// The value that captureImage gives and putImage puts back: a rectangle of colour indices. Kept
// apart from the display so that whoever only holds images (the game state) needs nothing else.

#include <cstdint>
#include <vector>

// A captured rectangle of colour indices, row by row.
struct Image {
  int widthPx = 0;
  int heightPx = 0;
  std::vector<std::uint8_t> pixels;
  bool operator==(const Image&) const = default;
};
