#pragma once
// PNG files of straight-alpha RGBA images (the icons), through libpng's simplified interface.

#include <optional>
#include <string>

#include "ballIcon.h"

// Writes `image` as an 8-bit RGBA PNG; false on any failure.
bool writeRgbaPng(const std::string& path, const RgbaImage& image);

// Reads any PNG as 8-bit RGBA; nothing if the file is missing or broken.
std::optional<RgbaImage> readRgbaPng(const std::string& path);
