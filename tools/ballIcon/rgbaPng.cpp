/*
 * Passes icon images to and from the shared true-colour PNG code, fixing the format at RGBA.
 */
#include "rgbaPng.h"

#include "png/trueColourPng.h"

bool writeRgbaPng(const std::string& path, const RgbaImage& image) {
  return png::writeTrueColourPng(path, image.widthPx, image.heightPx, png::TrueColour::Rgba, image.bytes);
}

std::optional<RgbaImage> readRgbaPng(const std::string& path) {
  // Not const, so that the bytes can be moved out below.
  auto read = png::readTrueColourPng(path, png::TrueColour::Rgba);
  if (!read) return std::nullopt;
  return RgbaImage{read->widthPx, read->heightPx, std::move(read->bytes)};
}
