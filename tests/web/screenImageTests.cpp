// The picture the page puts on its canvas: the rectangle the display says changed, in the canvas's
// byte order.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/web/screenImage.h"

namespace {

// The framebuffer lives on the heap and starts zeroed, so every pixel not set is colour 0, black.
struct Pixels {
  std::unique_ptr<Framebuffer> frame = std::make_unique<Framebuffer>();
  void set(int x, int y, std::uint8_t colour) { (*frame)[static_cast<std::size_t>(y) * screenWidthPx + x] = colour; }
};

// The image's rows are as wide as `rect` and start at its corner, so `rect` must be the one update
// returned, not the one asked for. For (12, 25) in {10, 20, 3, 6} the offset is (5 * 3 + 2) * 4 =
// 68.
std::array<int, 4> pixelAt(const ScreenImage& image, PixelRect rect, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y - rect.yPx) * static_cast<std::size_t>(rect.widthPx) +
                          static_cast<std::size_t>(x - rect.xPx)) * 4;
  return {image.rgba()[at], image.rgba()[at + 1], image.rgba()[at + 2], image.rgba()[at + 3]};
}

TEST(ScreenImage, GivesTheRectangleInRgbaRowByRow) {
  ScreenImage image;
  Pixels pixels;
  pixels.set(10, 20, 14);
  pixels.set(12, 25, 1);
  const PixelRect rect = image.update(*pixels.frame, {10, 20, 3, 6});
  EXPECT_EQ(rect, (PixelRect{10, 20, 3, 6}));
  EXPECT_EQ(pixelAt(image, rect, 10, 20), (std::array<int, 4>{0xFF, 0xFF, 0x55, 0xFF}));
  EXPECT_EQ(pixelAt(image, rect, 12, 25), (std::array<int, 4>{0x00, 0x00, 0xAA, 0xFF}));
  EXPECT_EQ(pixelAt(image, rect, 11, 22), (std::array<int, 4>{0, 0, 0, 0xFF}));  // black, opaque
}

// The room for the pixels is kept from one update to the next and never cleared: a smaller
// rectangle after the whole screen is packed at its own width, every pixel of it written anew.
TEST(ScreenImage, ASmallerRectangleAfterTheWholeScreenIsPackedAtItsOwnWidth) {
  ScreenImage image;
  Pixels pixels;
  for (int x = 0; x < screenWidthPx; ++x) pixels.set(x, 0, 15);
  const PixelRect screen{0, 0, screenWidthPx, screenHeightPx};
  EXPECT_EQ(image.update(*pixels.frame, screen), screen);
  pixels.set(101, 1, 4);
  const PixelRect rect = image.update(*pixels.frame, {100, 0, 3, 2});
  EXPECT_EQ(rect, (PixelRect{100, 0, 3, 2}));
  for (int x = 100; x < 103; ++x) EXPECT_EQ(pixelAt(image, rect, x, 0), (std::array<int, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(pixelAt(image, rect, 100, 1), (std::array<int, 4>{0, 0, 0, 0xFF}));
  EXPECT_EQ(pixelAt(image, rect, 101, 1), (std::array<int, 4>{0xAA, 0, 0, 0xFF}));
  EXPECT_EQ(pixelAt(image, rect, 102, 1), (std::array<int, 4>{0, 0, 0, 0xFF}));
}

TEST(ScreenImage, KeepsToTheScreenAndGivesNothingForNothing) {
  ScreenImage image;
  Pixels pixels;
  pixels.set(639, 349, 15);
  // 630 + 50 and 340 + 50 run past 640 and 350, so 10 columns and 10 rows remain.
  const PixelRect rect = image.update(*pixels.frame, {630, 340, 50, 50});
  EXPECT_EQ(rect, (PixelRect{630, 340, 10, 10}));
  EXPECT_EQ(pixelAt(image, rect, 639, 349), (std::array<int, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_TRUE(image.update(*pixels.frame, {}).empty());
  // Not empty as asked for, but wholly right of the screen.
  EXPECT_TRUE(image.update(*pixels.frame, {700, 0, 5, 5}).empty());
}

}  // namespace
