/*
 * Turns the screen into an indexed image and either writes it as the golden PNG or compares it
 * with the one on disk. A missing file, another size and differing pixels each give their own
 * failure; only the last also saves the screen for inspection.
 */
#include "goldenImage.h"

#include <cstdlib>
#include <string_view>

#include "png/pngFile.h"

bool regeneratingGoldenImages() {
  const char* flag = std::getenv("TWELVEBALLS_REGENERATE");
  return flag && std::string_view(flag) == "1";
}

::testing::AssertionResult matchesGoldenImage(const Framebuffer& screen, const std::string& name) {
  const png::IndexedImage actual = png::fromPixels(screen.data(), screenWidthPx, screenHeightPx);
  const std::string path = std::string(TEST_DATA_DIR) + "/" + name + ".png";
  if (regeneratingGoldenImages()) {
    if (!png::writeIndexedPng(path, actual)) return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess() << "wrote " << path;
  }
  const auto golden = png::readIndexedPng(path);
  if (!golden) return ::testing::AssertionFailure() << "no golden image " << path << " (TWELVEBALLS_REGENERATE=1 writes it)";
  if (*golden == actual) return ::testing::AssertionSuccess();
  // Must come before the pixel loop, which uses indices of `actual` to read `golden`.
  if (golden->widthPx != actual.widthPx || golden->heightPx != actual.heightPx) {
    return ::testing::AssertionFailure() << path << " is " << golden->widthPx << "x" << golden->heightPx
                                         << ", not the screen's size";
  }
  int differing = 0;
  std::size_t first = 0;
  for (std::size_t i = 0; i < actual.indices.size(); ++i) {
    if (actual.indices[i] == golden->indices[i]) continue;
    // The old count is 0 only at the first difference, so `first` keeps that index; the message
    // splits it into column and row by the screen width.
    if (differing++ == 0) first = i;
  }
  // Without a '/', find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  const std::string written =
      std::string(BUILD_DIR) + "/" + name.substr(name.find_last_of('/') + 1) + ".actual.png";
  png::writeIndexedPng(written, actual);
  return ::testing::AssertionFailure() << differing << " pixels differ from " << path << ", the first at ("
                                       << first % screenWidthPx << "," << first / screenWidthPx
                                       << "); the screen is in " << written;
}
