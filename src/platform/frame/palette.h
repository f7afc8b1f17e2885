#pragma once
// The one conversion of colour indices into colours, at present time: the window's pixels
// (0xAARRGGBB words), the page's canvas (the bytes R, G, B, A) and the tests all take it from here.
// The colours themselves are the display's (display/screenColours.h).

#include <array>
#include <cstddef>
#include <cstdint>

enum class PixelLayout {
  Argb,        // one 32-bit word 0xAARRGGBB (SDL's ARGB8888 and RGB888 surfaces)
  CanvasRgba,  // the bytes R, G, B, A in memory, in that order (a canvas's ImageData)
};

// The 16 colours, opaque, as 32-bit pixels of the layout.
const std::array<std::uint32_t, 16>& opaqueColours(PixelLayout layout);

// Writes one pixel of the layout per index of `indices` into `out`; only the low four bits of an
// index count. `out` holds at least `count` pixels.
void indicesToPixels(const std::uint8_t* indices, std::size_t count, std::uint32_t* out, PixelLayout layout);
