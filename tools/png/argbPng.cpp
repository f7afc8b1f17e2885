/*
 * Converts between 0xAARRGGBB pixels and the RGB byte triples of the shared PNG code. Alpha is
 * dropped in writing and set to FF in reading, so only an opaque picture comes back equal.
 */
#include "argbPng.h"

#include "trueColourPng.h"

namespace png {

bool writeRgbPng(const std::string& path, const ArgbImage& image) {
  // Ensures that the byte count matches the size passed on with it.
  if (image.pixels.size() != static_cast<std::size_t>(image.widthPx) * static_cast<std::size_t>(image.heightPx)) return false;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(image.pixels.size() * 3);
  for (const std::uint32_t pixel : image.pixels) {
    // Each cast keeps the low 8 bits: 0xFF123456 gives 12, 34, 56.
    bytes.push_back(static_cast<std::uint8_t>(pixel >> 16));
    bytes.push_back(static_cast<std::uint8_t>(pixel >> 8));
    bytes.push_back(static_cast<std::uint8_t>(pixel));
  }
  return writeTrueColourPng(path, image.widthPx, image.heightPx, TrueColour::Rgb, bytes);
}

std::optional<ArgbImage> readArgbPng(const std::string& path) {
  const auto read = readTrueColourPng(path, TrueColour::Rgb);
  if (!read) return std::nullopt;
  ArgbImage image{read->widthPx, read->heightPx, {}};
  const std::vector<std::uint8_t>& bytes = read->bytes;
  image.pixels.reserve(bytes.size() / 3);
  for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
    image.pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(bytes[i]) << 16 |
                           static_cast<std::uint32_t>(bytes[i + 1]) << 8 | bytes[i + 2]);
  }
  return image;
}

}  // namespace png
