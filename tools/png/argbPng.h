#pragma once
// PNG files of true-colour pictures, such as the screen as the window shows it: pixels of
// 0xAARRGGBB, as the sharp scaler draws them, written as 8-bit RGB through libpng's simplified
// interface.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace png {

// A picture of 0xAARRGGBB pixels, row by row.
struct ArgbImage {
  int widthPx = 0;
  int heightPx = 0;
  std::vector<std::uint32_t> pixels;
  bool operator==(const ArgbImage&) const = default;
};

// Writes an 8-bit RGB PNG (the alpha bytes are dropped); false on any failure.
bool writeRgbPng(const std::string& path, const ArgbImage& image);

// Reads any PNG back as opaque 0xFFRRGGBB pixels (composed over black where it has alpha);
// nothing if the file is missing or broken.
std::optional<ArgbImage> readArgbPng(const std::string& path);

}  // namespace png
