#include "platform/frame/palette.h"

#include <bit>

#include "display/screenColours.h"

namespace {

std::uint32_t canvasPixel(std::uint32_t rgb) {
  const std::uint32_t red = (rgb >> 16) & 0xFF, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
  if constexpr (std::endian::native == std::endian::little) {
    return 0xFF000000u | blue << 16 | green << 8 | red;
  } else {
    return red << 24 | green << 16 | blue << 8 | 0xFFu;
  }
}

std::array<std::uint32_t, 16> coloursIn(PixelLayout layout) {
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colours[i] = layout == PixelLayout::Argb ? 0xFF000000u | screenColours[i] : canvasPixel(screenColours[i]);
  }
  return colours;
}

}  // namespace

const std::array<std::uint32_t, 16>& opaqueColours(PixelLayout layout) {
  static const std::array<std::uint32_t, 16> argb = coloursIn(PixelLayout::Argb);
  static const std::array<std::uint32_t, 16> canvas = coloursIn(PixelLayout::CanvasRgba);
  return layout == PixelLayout::Argb ? argb : canvas;
}

void indicesToPixels(const std::uint8_t* indices, std::size_t count, std::uint32_t* out, PixelLayout layout) {
  const std::array<std::uint32_t, 16>& colours = opaqueColours(layout);
  for (std::size_t i = 0; i < count; ++i) out[i] = colours[indices[i] & 0x0Fu];
}
