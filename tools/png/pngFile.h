#pragma once
// Palette PNG files of colour-index images (the 16-colour screen), for golden screens and
// screenshots. Files carry the 16-entry palette of the screen; reading gives back the indices.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace png {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// The 16 colours of the screen, index 0 to 15, from the display's screenColours.
extern const std::array<Rgb, 16> screenPalette;

// An image of colour indices 0..15, row by row.
struct IndexedImage {
  int widthPx = 0;
  int heightPx = 0;
  std::vector<std::uint8_t> indices;
  bool operator==(const IndexedImage&) const = default;
};

// An image copied from a row-by-row buffer of indices, such as the display's framebuffer
// (fromPixels(display.framebuffer().data(), screenWidthPx, screenHeightPx)).
IndexedImage fromPixels(const std::uint8_t* pixels, int widthPx, int heightPx);

// Writes a 4-bit palette PNG; false (and nothing sane left at path) on any failure.
bool writeIndexedPng(const std::string& path, const IndexedImage& image);

// Reads a palette PNG of at most 16 colours back into indices; nothing if the file is missing,
// broken, or not a palette image.
std::optional<IndexedImage> readIndexedPng(const std::string& path);

}  // namespace png
