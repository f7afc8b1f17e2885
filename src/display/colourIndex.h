#pragma once
#include <cstdint>

#include "display/rounding.h"

// A real colour as one of the 16 indices: rounded halves to even, then its low four bits, as the
// four colour planes of the screen would take it (16 gives 0, -1 gives 15).
inline std::uint8_t colourIndex(float colour) { return static_cast<std::uint8_t>(roundHalfEven(colour) & 15); }
