#include "platform/web/screenImage.h"

#include <algorithm>

#include "platform/frame/palette.h"

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace {

#if defined(__wasm_simd128__)
// The page's conversion, sixteen pixels at a time: each index picks its red, green and blue from
// a table of the sixteen colours' bytes (a swizzle), and the three bytes and an opaque alpha are
// interleaved into four pixels a vector. The browser compiles the program's functions as they are
// first called, with a compiler that does not optimise, and the first frame converts the whole
// screen: there a pixel at a time took most of a millisecond.
struct ChannelTables {
  v128_t red, green, blue;
};

ChannelTables channelTables() {
  alignas(16) std::array<std::array<std::uint8_t, 16>, 3> bytes{};
  const std::array<std::uint32_t, 16>& colours = opaqueColours(PixelLayout::CanvasRgba);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const auto* pixel = reinterpret_cast<const std::uint8_t*>(&colours[i]);  // R, G, B, A in memory
    for (std::size_t channel = 0; channel < bytes.size(); ++channel) bytes[channel][i] = pixel[channel];
  }
  return {wasm_v128_load(bytes[0].data()), wasm_v128_load(bytes[1].data()), wasm_v128_load(bytes[2].data())};
}

void toCanvasPixels(const std::uint8_t* indices, std::size_t count, std::uint32_t* out) {
  static const ChannelTables tables = channelTables();
  const v128_t lowFour = wasm_i8x16_splat(0x0F), opaque = wasm_i8x16_splat(static_cast<std::int8_t>(0xFF));
  std::size_t i = 0;
  for (; i + 16 <= count; i += 16) {
    const v128_t index = wasm_v128_and(wasm_v128_load(indices + i), lowFour);
    const v128_t red = wasm_i8x16_swizzle(tables.red, index);
    const v128_t green = wasm_i8x16_swizzle(tables.green, index);
    const v128_t blue = wasm_i8x16_swizzle(tables.blue, index);
    // Pixels 0-7 and 8-15 as pairs (R, G) and (B, A).
    const v128_t redGreenLow = wasm_i8x16_shuffle(red, green, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    const v128_t redGreenHigh =
        wasm_i8x16_shuffle(red, green, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
    const v128_t blueAlphaLow =
        wasm_i8x16_shuffle(blue, opaque, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    const v128_t blueAlphaHigh =
        wasm_i8x16_shuffle(blue, opaque, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
    std::uint32_t* to = out + i;
    wasm_v128_store(to, wasm_i16x8_shuffle(redGreenLow, blueAlphaLow, 0, 8, 1, 9, 2, 10, 3, 11));
    wasm_v128_store(to + 4, wasm_i16x8_shuffle(redGreenLow, blueAlphaLow, 4, 12, 5, 13, 6, 14, 7, 15));
    wasm_v128_store(to + 8, wasm_i16x8_shuffle(redGreenHigh, blueAlphaHigh, 0, 8, 1, 9, 2, 10, 3, 11));
    wasm_v128_store(to + 12, wasm_i16x8_shuffle(redGreenHigh, blueAlphaHigh, 4, 12, 5, 13, 6, 14, 7, 15));
  }
  indicesToPixels(indices + i, count - i, out + i, PixelLayout::CanvasRgba);
}
#else
void toCanvasPixels(const std::uint8_t* indices, std::size_t count, std::uint32_t* out) {
  indicesToPixels(indices, count, out, PixelLayout::CanvasRgba);
}
#endif

}  // namespace

PixelRect ScreenImage::update(const Framebuffer& pixels, PixelRect changed) {
  const int left = std::max(changed.xPx, 0);
  const int top = std::max(changed.yPx, 0);
  const int right = std::min(changed.xPx + changed.widthPx, screenWidthPx);
  const int bottom = std::min(changed.yPx + changed.heightPx, screenHeightPx);
  if (changed.empty() || left >= right || top >= bottom) return {};
  const PixelRect rect{left, top, right - left, bottom - top};
  for (int y = top; y < bottom; ++y) {
    toCanvasPixels(pixels.data() + static_cast<std::size_t>(y) * screenWidthPx + static_cast<std::size_t>(left),
                   static_cast<std::size_t>(rect.widthPx),
                   pixels_.get() + static_cast<std::size_t>(y - top) * static_cast<std::size_t>(rect.widthPx));
  }
  return rect;
}
