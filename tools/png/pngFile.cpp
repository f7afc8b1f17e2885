/*
 * Turns pictures of colour indices into 4-bit palette PNGs and back through libpng's row-by-row
 * interface. Pixels go from a raw buffer into an IndexedImage, then to disk under the screen's
 * palette; reading returns the stored indices and ignores the file's own colours. Both directions
 * report failure through their return value, after releasing libpng's structures.
 */
#include "pngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "display/screenColours.h"

namespace png {

// The screen's colours (screenColours.h) as the PNG palette's bytes.
const std::array<Rgb, 16> screenPalette = [] {
  std::array<Rgb, 16> palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // Each cast keeps the low 8 bits, so 0x55FF00 splits into red 0x55, green 0xFF and blue 0x00.
    const std::uint32_t rgb = screenColours[i];
    palette[i] = Rgb{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
  }
  return palette;
}();

namespace {
// unique_ptr skips its deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;
}  // namespace

IndexedImage fromPixels(const std::uint8_t* pixels, int widthPx, int heightPx) {
  // An empty size gives an empty image without touching `pixels`; writeIndexedPng then refuses it.
  if (widthPx <= 0 || heightPx <= 0) return IndexedImage{};
  const std::size_t count = static_cast<std::size_t>(widthPx) * static_cast<std::size_t>(heightPx);
  return IndexedImage{widthPx, heightPx, std::vector<std::uint8_t>(pixels, pixels + count)};
}

bool writeIndexedPng(const std::string& path, const IndexedImage& image) {
  if (image.widthPx <= 0 || image.heightPx <= 0) return false;
  // The row loop below indexes without bounds checks and relies on this exact size.
  if (image.indices.size() != static_cast<std::size_t>(image.widthPx) * static_cast<std::size_t>(image.heightPx)) return false;
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!writer) return false;
  png_infop info = png_create_info_struct(writer);
  // Declared before setjmp: a libpng error jumps back past everything made after it.
  std::array<png_color, 16> palette{};
  std::vector<png_byte> row(static_cast<std::size_t>(image.widthPx));
  // setjmp returns 0 at first; a later libpng error jumps back here with a nonzero value, so this
  // one branch cleans up for every call below.
  if (!info || setjmp(png_jmpbuf(writer))) {
    png_destroy_write_struct(&writer, &info);
    return false;
  }
  png_init_io(writer, file.get());
  png_set_IHDR(writer, info, static_cast<png_uint_32>(image.widthPx), static_cast<png_uint_32>(image.heightPx), 4,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = {screenPalette[i].red, screenPalette[i].green, screenPalette[i].blue};
  png_set_PLTE(writer, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(writer, info);
  png_set_packing(writer);  // rows are given one byte per pixel
  for (int y = 0; y < image.heightPx; ++y) {
    for (int x = 0; x < image.widthPx; ++x) {
      // The mask keeps the index inside the 16-entry palette: 17 would be stored as 1.
      row[static_cast<std::size_t>(x)] = image.indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.widthPx) + static_cast<std::size_t>(x)] & 15;
    }
    png_write_row(writer, row.data());
  }
  png_write_end(writer, nullptr);
  png_destroy_write_struct(&writer, &info);
  return true;
}

std::optional<IndexedImage> readIndexedPng(const std::string& path) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!reader) return std::nullopt;
  png_infop info = png_create_info_struct(reader);
  // Declared before setjmp so that a longjmp leaves it in a defined state.
  IndexedImage image;
  if (!info || setjmp(png_jmpbuf(reader))) {
    png_destroy_read_struct(&reader, &info, nullptr);
    return std::nullopt;
  }
  png_init_io(reader, file.get());
  png_read_info(reader, info);
  const png_uint_32 width = png_get_image_width(reader, info);
  const png_uint_32 height = png_get_image_height(reader, info);
  const int bitDepth = png_get_bit_depth(reader, info);
  // Checked before the pixels are allocated, so a header can ask for at most 4096 * 4096 =
  // 16,777,216 bytes.
  if (png_get_color_type(reader, info) != PNG_COLOR_TYPE_PALETTE || bitDepth > 8 || width == 0 || height == 0 ||
      width > 4096 || height > 4096) {
    png_destroy_read_struct(&reader, &info, nullptr);
    return std::nullopt;
  }
  // Unpacks to one byte per pixel without scaling the indices, so each row fills exactly `width`
  // bytes of the image. It has to be set before png_read_update_info, which applies it.
  if (bitDepth < 8) png_set_packing(reader);
  png_read_update_info(reader, info);
  image.widthPx = static_cast<int>(width);
  image.heightPx = static_cast<int>(height);
  image.indices.resize(static_cast<std::size_t>(width) * height);
  for (png_uint_32 y = 0; y < height; ++y) png_read_row(reader, image.indices.data() + static_cast<std::size_t>(y) * width, nullptr);
  png_read_end(reader, nullptr);
  png_destroy_read_struct(&reader, &info, nullptr);
  // An 8-bit file may hold indices past 15; a single one rejects the whole picture.
  for (const std::uint8_t index : image.indices) {
    if (index > 15) return std::nullopt;
  }
  return image;
}

}  // namespace png
