#include "argbPng.h"

#include <png.h>

namespace png {

bool writeRgbPng(const std::string& path, const ArgbImage& image) {
  if (image.widthPx <= 0 || image.heightPx <= 0) return false;
  if (image.pixels.size() != static_cast<std::size_t>(image.widthPx) * static_cast<std::size_t>(image.heightPx)) return false;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(image.pixels.size() * 3);
  for (const std::uint32_t pixel : image.pixels) {
    bytes.push_back(static_cast<std::uint8_t>(pixel >> 16));
    bytes.push_back(static_cast<std::uint8_t>(pixel >> 8));
    bytes.push_back(static_cast<std::uint8_t>(pixel));
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.widthPx);
  png.height = static_cast<png_uint_32>(image.heightPx);
  png.format = PNG_FORMAT_RGB;
  const bool written = png_image_write_to_file(&png, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
  png_image_free(&png);
  return written;
}

std::optional<ArgbImage> readArgbPng(const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
  png.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(png));
  const png_color black{0, 0, 0};
  if (!png_image_finish_read(&png, &black, bytes.data(), 0, nullptr)) {
    png_image_free(&png);
    return std::nullopt;
  }
  ArgbImage image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
  image.pixels.reserve(bytes.size() / 3);
  for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
    image.pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(bytes[i]) << 16 |
                           static_cast<std::uint32_t>(bytes[i + 1]) << 8 | bytes[i + 2]);
  }
  return image;
}

}  // namespace png
