/*
 * Returns a pointer into the glyph table itself; nothing is copied.
 */
#include "display/font.h"

namespace font {
extern const std::uint8_t glyphTable[256][14];
}

const std::uint8_t* glyphRows(unsigned char c) { return font::glyphTable[c]; }
