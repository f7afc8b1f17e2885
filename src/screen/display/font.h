#pragma once
// The compiled-in 8x14 font (the VGA console font of Debian's console-setup-linux, converted at
// build time). Character bytes are Latin-1; bytes the font has no glyph for are blank.

#include <cstdint>

inline constexpr int glyphHeightPx = 14;

// The 14 rows of the glyph of character c, the top row first; bit 7 is the leftmost pixel of 8.
const std::uint8_t* glyphRows(unsigned char c);
