#pragma once
// The 16 colours the screen's colour indices stand for, the standard EGA colours. The display
// stores indices only; a frame becomes colours when it is presented (platform/frame/palette.h)
// or written as a palette PNG.

#include <array>
#include <cstdint>

// The colour indices by name, in index order. The routines draw with these names; only the
// drawing command strings keep their own digits (they are the game's data).
enum class Colour : std::uint8_t {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGrey,
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

inline constexpr int colourCount = 16;

constexpr int colourNumber(Colour colour) { return static_cast<int>(colour); }

// The colour `steps` indices after `first`, going round from white to black (a row of balls or
// frames drawn in consecutive colours).
constexpr Colour colourAfter(Colour first, int steps) {
  return static_cast<Colour>((colourNumber(first) + steps) & (colourCount - 1));
}

// 0xRRGGBB of each colour index.
inline constexpr std::array<std::uint32_t, colourCount> screenColours = {
    0x000000,  //  0 black
    0x0000AA,  //  1 blue
    0x00AA00,  //  2 green
    0x00AAAA,  //  3 cyan
    0xAA0000,  //  4 red
    0xAA00AA,  //  5 magenta
    0xAA5500,  //  6 brown (dark yellow with its green halved)
    0xAAAAAA,  //  7 light grey
    0x555555,  //  8 dark grey
    0x5555FF,  //  9 light blue
    0x55FF55,  // 10 light green
    0x55FFFF,  // 11 light cyan
    0xFF5555,  // 12 light red
    0xFF55FF,  // 13 light magenta
    0xFFFF55,  // 14 yellow
    0xFFFFFF,  // 15 white
};
