#pragma once
// The 16 colours of the screen. The display stores colour indices only; the window turns them into
// colours here, when it presents a frame.

#include <array>
#include <cstddef>
#include <cstdint>

// 0xRRGGBB of each colour index, the standard EGA colours.
extern const std::array<std::uint32_t, 16> egaPalette;

// Writes one 0xAARRGGBB pixel (opaque) per index of `indices` into `out`; only the low four bits
// of an index count. `out` holds at least `count` pixels.
void indicesToArgb(const std::uint8_t* indices, std::size_t count, std::uint32_t* out);
