// The picture the page puts on its canvas: only what changed, in the canvas's byte order.
#include <gtest/gtest.h>

#include <memory>

#include "platform/frame/palette.h"
#include "platform/web/screenImage.h"

namespace {

struct Pixels {
  std::unique_ptr<Framebuffer> frame = std::make_unique<Framebuffer>();
  void set(int x, int y, std::uint8_t colour) { (*frame)[static_cast<std::size_t>(y) * screenWidthPx + x] = colour; }
};

// The RGBA bytes of one colour index, from the palette's 0xRRGGBB.
std::array<std::uint8_t, 4> rgbaOf(int index) {
  const std::uint32_t rgb = egaPalette[static_cast<std::size_t>(index)];
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), 255};
}

std::array<std::uint8_t, 4> pixelAt(const ScreenImage& image, PixelRect rect, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y - rect.yPx) * static_cast<std::size_t>(rect.widthPx) +
                          static_cast<std::size_t>(x - rect.xPx)) * 4;
  return {image.rgba()[at], image.rgba()[at + 1], image.rgba()[at + 2], image.rgba()[at + 3]};
}

TEST(ScreenImage, GivesTheRectangleThatChangedInRgbaRowByRow) {
  auto image = std::make_unique<ScreenImage>();
  Pixels pixels;
  pixels.set(10, 20, 14);
  pixels.set(12, 25, 1);
  const PixelRect rect = image->update(*pixels.frame);
  EXPECT_EQ(rect, (PixelRect{10, 20, 3, 6}));
  ASSERT_EQ(image->rgba().size(), 3u * 6u * 4u);
  EXPECT_EQ(pixelAt(*image, rect, 10, 20), rgbaOf(14));
  EXPECT_EQ(pixelAt(*image, rect, 12, 25), rgbaOf(1));
  EXPECT_EQ(pixelAt(*image, rect, 11, 22), rgbaOf(0));  // unchanged pixels inside: black, opaque
}

TEST(ScreenImage, EveryColourIndexBecomesItsPaletteColourOpaque) {
  auto image = std::make_unique<ScreenImage>();
  Pixels pixels;
  for (int i = 0; i < 16; ++i) pixels.set(i, 0, static_cast<std::uint8_t>(i));
  pixels.set(16, 0, 0x1C);  // only the low four bits of an index count
  const PixelRect rect = image->update(*pixels.frame);
  ASSERT_EQ(rect, (PixelRect{1, 0, 16, 1}));
  for (int i = 1; i < 16; ++i) EXPECT_EQ(pixelAt(*image, rect, i, 0), rgbaOf(i)) << "index " << i;
  EXPECT_EQ(pixelAt(*image, rect, 16, 0), rgbaOf(12));
}

TEST(ScreenImage, GivesOnlyWhatChangedSinceTheLastUpdateAndNothingWhenNothingDid) {
  auto image = std::make_unique<ScreenImage>();
  Pixels pixels;
  pixels.set(0, 0, 15);
  pixels.set(639, 349, 15);
  EXPECT_EQ(image->update(*pixels.frame), (PixelRect{0, 0, 640, 350}));
  EXPECT_EQ(image->update(*pixels.frame).widthPx, 0);
  EXPECT_TRUE(image->rgba().empty());
  pixels.set(300, 100, 4);
  EXPECT_EQ(image->update(*pixels.frame), (PixelRect{300, 100, 1, 1}));
  EXPECT_EQ(pixelAt(*image, {300, 100, 1, 1}, 300, 100), rgbaOf(4));
}

TEST(ScreenImage, AfterResetTheWholePictureIsGivenAgain) {
  auto image = std::make_unique<ScreenImage>();
  Pixels pixels;
  pixels.set(5, 5, 9);
  pixels.set(600, 300, 2);
  image->update(*pixels.frame);
  image->reset();
  EXPECT_EQ(image->update(*pixels.frame), (PixelRect{5, 5, 596, 296}));
}

}  // namespace
