/*
 * Writes and reads 8-bit RGB or RGBA pixels through libpng's png_image, which reports errors by
 * return value, so no setjmp is needed. The two helpers map a TrueColour to its libpng format and
 * to its byte count, and the two must agree.
 */
#include "trueColourPng.h"

#include <png.h>

namespace png {

namespace {

png_uint_32 libpngFormat(TrueColour format) { return format == TrueColour::Rgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA; }
std::size_t bytesPerPixel(TrueColour format) { return format == TrueColour::Rgb ? 3 : 4; }

}  // namespace

bool writeTrueColourPng(const std::string& path, int widthPx, int heightPx, TrueColour format,
                        const std::vector<std::uint8_t>& bytes) {
  if (widthPx <= 0 || heightPx <= 0) return false;
  // The row stride of 0 passed below means tightly packed rows, so a 2 by 2 Rgba image needs
  // exactly 16 bytes.
  if (bytes.size() != static_cast<std::size_t>(widthPx) * static_cast<std::size_t>(heightPx) * bytesPerPixel(format)) {
    return false;
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(widthPx);
  png.height = static_cast<png_uint_32>(heightPx);
  png.format = libpngFormat(format);
  const bool written = png_image_write_to_file(&png, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
  png_image_free(&png);
  return written;
}

std::optional<TrueColourBytes> readTrueColourPng(const std::string& path, TrueColour format) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
  // Set after the begin call, which fills in the file's own format, and before PNG_IMAGE_SIZE,
  // which computes the buffer size from it.
  png.format = libpngFormat(format);
  TrueColourBytes image{static_cast<int>(png.width), static_cast<int>(png.height),
                        std::vector<std::uint8_t>(PNG_IMAGE_SIZE(png))};
  const png_color black{0, 0, 0};
  if (!png_image_finish_read(&png, &black, image.bytes.data(), 0, nullptr)) {
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

}  // namespace png
