#pragma once
// The compiled-in 8x14 font (the VGA console font of Debian's console-setup-linux, converted at
// build time). Character bytes are Latin-1; bytes the font has no glyph for are blank.

#include <array>
#include <bit>
#include <cstdint>

inline constexpr int glyphHeightPx = 14;

// The 14 rows of the glyph of character c, the top row first; bit 7 is the leftmost pixel of 8.
const std::uint8_t* glyphRows(unsigned char c);

namespace font {
// For each glyph row byte, its 8 pixels as 8 bytes in screen order (leftmost at the lowest
// address): 0xFF where the glyph has ink, 0 elsewhere.
inline constexpr std::array<std::uint64_t, 256> rowMasks = [] {
  std::array<std::uint64_t, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    std::uint64_t mask = 0;
    for (int x = 0; x < 8; ++x) {
      if (!((bits >> (7 - x)) & 1)) continue;
      const int byte = std::endian::native == std::endian::little ? x : 7 - x;
      mask |= std::uint64_t{0xFF} << (8 * byte);
    }
    masks[static_cast<std::size_t>(bits)] = mask;
  }
  return masks;
}();
}  // namespace font

// The 8 pixels of a glyph row as a byte mask laid out like 8 adjacent framebuffer bytes.
inline std::uint64_t glyphRowMask(std::uint8_t bits) { return font::rowMasks[bits]; }
