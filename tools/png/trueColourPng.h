#pragma once
// PNG files of true-colour pixels as bytes (RGB, or RGBA with straight alpha), row by row, through
// libpng's simplified interface: what the screenshots and the icons are written and read with.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace png {

enum class TrueColour { Rgb, Rgba };  // 3 or 4 bytes a pixel

struct TrueColourBytes {
  int widthPx = 0;
  int heightPx = 0;
  std::vector<std::uint8_t> bytes;
};

// Writes `bytes` (widthPx * heightPx pixels of `format`) as an 8-bit PNG; false on any failure.
bool writeTrueColourPng(const std::string& path, int widthPx, int heightPx, TrueColour format,
                        const std::vector<std::uint8_t>& bytes);

// Reads any PNG as 8-bit pixels of `format` (RGB composed over black where the file has alpha);
// nothing if the file is missing or broken.
std::optional<TrueColourBytes> readTrueColourPng(const std::string& path, TrueColour format);

}  // namespace png
