#include "platform/web/screenImage.h"

#include <algorithm>
#include <array>

#include "platform/frame/palette.h"
#include "platform/frame/sharpScaler.h"

namespace {

// The four canvas bytes (R, G, B, 255) of every colour index.
std::array<std::array<std::uint8_t, 4>, 16> rgbaColours() {
  std::array<std::array<std::uint8_t, 4>, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const std::uint32_t rgb = egaPalette[i];
    colours[i] = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                  static_cast<std::uint8_t>(rgb), 0xFF};
  }
  return colours;
}

}  // namespace

PixelRect ScreenImage::update(const Framebuffer& pixels) {
  static const auto colours = rgbaColours();
  const PixelRect changed = changedRect(shown_, pixels);
  rgba_.resize(static_cast<std::size_t>(changed.widthPx) * static_cast<std::size_t>(changed.heightPx) * 4);
  std::uint8_t* out = rgba_.data();
  for (int y = changed.yPx; y < changed.yPx + changed.heightPx; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * screenWidthPx;
    for (int x = changed.xPx; x < changed.xPx + changed.widthPx; ++x) {
      const auto& colour = colours[pixels[row + static_cast<std::size_t>(x)] & 0x0Fu];
      out = std::copy(colour.begin(), colour.end(), out);
    }
  }
  shown_ = pixels;
  return changed;
}

void ScreenImage::reset() {
  shown_.fill(0);
  rgba_.clear();
}
