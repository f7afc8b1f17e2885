#include "platform/frame/palette.h"

const std::array<std::uint32_t, 16> egaPalette = {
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

void indicesToArgb(const std::uint8_t* indices, std::size_t count, std::uint32_t* out) {
  std::array<std::uint32_t, 16> opaque{};
  for (std::size_t i = 0; i < opaque.size(); ++i) opaque[i] = 0xFF000000u | egaPalette[i];
  for (std::size_t i = 0; i < count; ++i) out[i] = opaque[indices[i] & 0x0Fu];
}
