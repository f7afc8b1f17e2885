// The window's fit of the 4:3 screen: letterboxing, whole enlargements, the default size.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/frame/viewport.h"

namespace {

struct FitCase {
  int outputWidthPx;
  int outputHeightPx;
  PixelRect area;
  int scaleX;
  int scaleY;
};

TEST(Viewport, FitsTheLargestCentredFourByThreeAreaWithWholeEnlargementsThatReachIt) {
  const FitCase cases[] = {
      {933, 700, {0, 0, 933, 700}, 2, 2},         // the default window: exact vertical double
      {640, 480, {0, 0, 640, 480}, 1, 2},         // the smallest window
      {1280, 960, {0, 0, 1280, 960}, 2, 3},       // width exactly twice the screen
      {1920, 1080, {240, 0, 1440, 1080}, 3, 4},   // wide: bars left and right
      {800, 1000, {0, 200, 800, 600}, 2, 2},      // tall: bars above and below
      {1024, 768, {0, 0, 1024, 768}, 2, 3},
      {641, 481, {0, 0, 641, 481}, 2, 2},         // odd sizes still centre inside the output
  };
  for (const FitCase& c : cases) {
    const Viewport v = fitViewport(c.outputWidthPx, c.outputHeightPx, 16384);
    SCOPED_TRACE(testing::Message() << c.outputWidthPx << "x" << c.outputHeightPx);
    EXPECT_EQ(v.area, c.area);
    EXPECT_EQ(v.scaleX, c.scaleX);
    EXPECT_EQ(v.scaleY, c.scaleY);
  }
}

TEST(Viewport, KeepsTheAreaWithinTheOutputAndTheScaleAtLeastOne) {
  for (int width = 0; width <= 2000; width += 37) {
    for (int height = 0; height <= 1500; height += 29) {
      const Viewport v = fitViewport(width, height, 16384);
      ASSERT_GE(v.area.xPx, 0);
      ASSERT_GE(v.area.yPx, 0);
      ASSERT_LE(v.area.xPx + v.area.widthPx, width);
      ASSERT_LE(v.area.yPx + v.area.heightPx, height);
      ASSERT_GE(v.scaleX, 1);
      ASSERT_GE(v.scaleY, 1);
      // The enlargement reaches the area, so the linear step only ever shrinks.
      if (v.area.widthPx > 0) {
        ASSERT_GE(640 * v.scaleX, v.area.widthPx);
      }
      if (v.area.heightPx > 0) {
        ASSERT_GE(350 * v.scaleY, v.area.heightPx);
      }
      // One side fills the output; the other keeps 4:3 to within a pixel.
      ASSERT_TRUE(v.area.widthPx == width || v.area.heightPx == height);
      ASSERT_LE(std::abs(v.area.widthPx * 3 - v.area.heightPx * 4), 4);
    }
  }
}

TEST(Viewport, NeverAsksForATextureLargerThanTheRendererAllows) {
  const Viewport v = fitViewport(3840, 2160, 2048);
  EXPECT_EQ(v.scaleX, 3);  // 5 would reach the area, 3 x 640 is the most that fits 2048
  EXPECT_EQ(v.scaleY, 5);
  EXPECT_EQ(v.area, (PixelRect{480, 0, 2880, 2160}));
}

TEST(Viewport, DefaultWindowIsTheLargestMultipleOf350ThatFitsTheDesktop) {
  struct Case {
    int desktopWidthPx;
    int desktopHeightPx;
    WindowSize expected;
  };
  const Case cases[] = {
      {1920, 1080, {933, 700}},    // 1050 would leave no room for the window frame
      {1024, 768, {933, 700}},
      {2560, 1440, {1400, 1050}},  // 4 x 350 = 1400 leaves no room for the window frame
      {3840, 2160, {2800, 2100}},
      {800, 600, {640, 480}},      // 350 is below the smallest window
      {900, 2000, {640, 480}},     // a narrow desktop limits the multiple by width
      {640, 480, {640, 480}},      // the smallest desktop that holds the smallest window
      // A desktop smaller than 640x480: the largest 4:3 window that fits it with room for the
      // frame, the picture scaled down; 350 high (the screen at its own height) at the most.
      {320, 240, {256, 192}},
      {400, 300, {336, 252}},
      {639, 479, {467, 350}},
      {1024, 400, {467, 350}},
      {600, 1000, {467, 350}},
      {200, 600, {200, 150}},      // a narrow one limits the height by width
      {10, 10, {1, 1}},            // no room at all: still a window
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.desktopWidthPx << "x" << c.desktopHeightPx);
    const WindowSize size = defaultWindowSize(c.desktopWidthPx, c.desktopHeightPx);
    EXPECT_EQ(size.widthPx, c.expected.widthPx);
    EXPECT_EQ(size.heightPx, c.expected.heightPx);
    // The window can be made smaller than its default down to 640x480, or not at all where the
    // desktop is smaller than that.
    const WindowSize smallest = minimumWindowSize(c.desktopWidthPx, c.desktopHeightPx);
    const bool holdsTheSmallest = c.desktopWidthPx >= 640 && c.desktopHeightPx >= 480;
    EXPECT_EQ(smallest, holdsTheSmallest ? (WindowSize{640, 480}) : size);
  }
}

}  // namespace
