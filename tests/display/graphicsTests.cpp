// Lines, boxes, circles, flood fill and images on the framebuffer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "display/display.h"
#include "display/ellipse.h"

namespace {

int countColour(const Display& display, std::uint8_t colour) {
  int count = 0;
  for (const std::uint8_t p : display.framebuffer()) count += p == colour;
  return count;
}

// A line's pixels: one per step of the longer axis, both ends lit, none more than half a pixel
// off the ideal line.
TEST(Graphics, LinesAreBresenhamLinesWithBothEndsIncluded) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case cases[] = {{314, 185, 250, 231}, {10, 10, 10, 40}, {5, 300, 600, 20}, {100, 100, 100, 100}, {630, 5, 600, 340}};
  for (const Case& c : cases) {
    auto display = std::make_unique<Display>();
    display->drawLine(c.x1, c.y1, c.x2, c.y2, 5);
    const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(countColour(*display, 5), steps + 1) << c.x1 << "," << c.y1;
    EXPECT_EQ(display->pixel(c.x1, c.y1), 5);
    EXPECT_EQ(display->pixel(c.x2, c.y2), 5);
    for (int y = 0; y < screenHeightPx; ++y) {
      for (int x = 0; x < screenWidthPx; ++x) {
        if (display->pixel(x, y) != 5 || steps == 0) continue;
        // Distance from the ideal line along the shorter axis.
        const bool mostlyHorizontal = std::abs(c.x2 - c.x1) >= std::abs(c.y2 - c.y1);
        const double t = mostlyHorizontal ? double(x - c.x1) / (c.x2 - c.x1) : double(y - c.y1) / (c.y2 - c.y1);
        const double ideal = mostlyHorizontal ? c.y1 + t * (c.y2 - c.y1) : c.x1 + t * (c.x2 - c.x1);
        EXPECT_LE(std::abs((mostlyHorizontal ? y : x) - ideal), 0.5 + 1e-9) << x << "," << y;
      }
    }
  }
}

TEST(Graphics, EverythingIsClippedToTheScreen) {
  auto display = std::make_unique<Display>();
  display->drawLine(-1e9f, 175, 1e9f, 175, 3);
  display->fillBox(-10, -10, 5.5f, 4.5f, 2);  // 5.5 and 4.5 round to 6 and 4
  display->drawBox(600, 300, 700, 400, 6);
  display->setPixel(640, 0, 9);
  display->drawCircle(639, 349, 40, 10);
  for (int x = 0; x < screenWidthPx; ++x) EXPECT_EQ(display->pixel(x, 175), 3) << x;
  EXPECT_EQ(display->pixel(6, 4), 2);
  EXPECT_EQ(display->pixel(7, 4), 0);
  EXPECT_EQ(display->pixel(6, 5), 0);
  EXPECT_EQ(display->pixel(0, 0), 2);
  EXPECT_EQ(display->pixel(600, 320), 6);
  EXPECT_EQ(display->pixel(620, 300), 6);
  EXPECT_EQ(display->pixel(639, 320), 10);  // top of the circle
  EXPECT_EQ(display->pixel(639, 321), 0);
  EXPECT_EQ(countColour(*display, 9), 0);
}

TEST(Graphics, FillBoxTakesCornersInAnyOrder) {
  auto a = std::make_unique<Display>();
  auto b = std::make_unique<Display>();
  a->fillBox(10, 20, 30, 40, 7);
  b->fillBox(30, 40, 10, 20, 7);
  EXPECT_TRUE(a->framebuffer() == b->framebuffer());
  EXPECT_EQ(countColour(*a, 7), 21 * 21);
}

TEST(Ellipse, QuadrantRunsConnectedFromTheTopToTheSide) {
  for (const auto& [a, b] : {std::pair{100, 73}, std::pair{10, 7}, std::pair{1, 1}, std::pair{3, 40}, std::pair{0, 5}, std::pair{6, 0}}) {
    const std::vector<QuadrantPoint> points = ellipseQuadrant(a, b);
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front(), (QuadrantPoint{0, b})) << a << "x" << b;
    EXPECT_EQ(points.back(), (QuadrantPoint{a, 0})) << a << "x" << b;
    for (std::size_t i = 1; i < points.size(); ++i) {
      EXPECT_LE(std::abs(points[i].dx - points[i - 1].dx), 1);
      EXPECT_LE(std::abs(points[i].dy - points[i - 1].dy), 1);
      EXPECT_GE(points[i].dx, points[i - 1].dx);
      EXPECT_LE(points[i].dy, points[i - 1].dy);
    }
    if (a > 0 && b > 0) {
      for (const QuadrantPoint& p : points) {
        const double r = std::hypot(double(p.dx) / a, double(p.dy) / b);
        EXPECT_NEAR(r, 1.0, 1.0 / std::min(a, b) + 1e-9) << p.dx << "," << p.dy;
      }
    }
  }
  EXPECT_TRUE(ellipseQuadrant(-1, 5).empty());
}

TEST(Graphics, CircleIsAnEllipseFlattenedByTheAspect) {
  auto display = std::make_unique<Display>();
  display->drawCircle(320, 175, 100, 14);  // vertical semi-axis 100 * 187/256 = 73.05
  int left = screenWidthPx, right = -1, top = screenHeightPx, bottom = -1;
  for (int y = 0; y < screenHeightPx; ++y) {
    for (int x = 0; x < screenWidthPx; ++x) {
      if (display->pixel(x, y) != 14) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      EXPECT_EQ(display->pixel(640 - x, y), 14) << "mirror of " << x;
      EXPECT_EQ(display->pixel(x, 350 - y), 14) << "mirror of " << y;
    }
  }
  EXPECT_EQ(left, 220);
  EXPECT_EQ(right, 420);
  EXPECT_EQ(top, 102);
  EXPECT_EQ(bottom, 248);
  EXPECT_EQ(display->pixel(320, 175), 0);
}

class FloodFill : public ::testing::Test {
 protected:
  FloodFill() { display->drawBox(10, 10, 50, 30, 1); }
  int insideCount(std::uint8_t colour) const {
    int count = 0;
    for (int y = 11; y <= 29; ++y) {
      for (int x = 11; x <= 49; ++x) count += display->pixel(x, y) == colour;
    }
    return count;
  }
  std::unique_ptr<Display> display = std::make_unique<Display>();
};

TEST_F(FloodFill, PaintsAroundCornersUpToTheBorder) {
  display->drawLine(30, 10, 30, 25, 1);  // a wall: the right half is reached only round its foot
  display->floodFill(20, 15, 9, 1);
  EXPECT_EQ(insideCount(9), 39 * 19 - 15);
  EXPECT_EQ(display->pixel(40, 11), 9);
  EXPECT_EQ(display->pixel(10, 10), 1);
  EXPECT_EQ(display->pixel(9, 15), 0);
  EXPECT_EQ(display->pixel(30, 12), 1);
}

TEST_F(FloodFill, PaintsOverOtherColoursButStopsAtTheBorderColourOnly) {
  display->fillBox(20, 15, 25, 20, 4);
  display->floodFill(40, 20, 9, 1);
  EXPECT_EQ(insideCount(9), 39 * 19);
}

TEST_F(FloodFill, ARunAlreadyInTheColourStopsTheSpread) {
  display->fillBox(11, 11, 49, 29, 9);
  display->setPixel(15, 16, 0);  // not on the seed row nor next to it
  display->floodFill(20, 12, 9, 1);
  EXPECT_EQ(display->pixel(15, 16), 0);
}

TEST_F(FloodFill, SpreadsOnlyFromRunsThatChanged) {
  display->fillBox(11, 11, 49, 29, 9);
  display->setPixel(15, 12, 0);  // the seed run changes, its neighbours do not
  display->setPixel(15, 16, 0);
  display->floodFill(20, 12, 9, 1);
  EXPECT_EQ(display->pixel(15, 12), 9);
  EXPECT_EQ(display->pixel(15, 16), 0);
}

TEST_F(FloodFill, ASeedOnTheBorderOrOffTheScreenPaintsNothing) {
  const Framebuffer before = display->framebuffer();
  display->floodFill(10, 20, 9, 1);
  display->floodFill(-1, 20, 9, 1);
  display->floodFill(20, 350, 9, 1);
  EXPECT_TRUE(display->framebuffer() == before);
}

TEST_F(FloodFill, WithNoBorderFillsTheWholeScreen) {
  display->floodFill(100, 100, 6, 12);
  EXPECT_EQ(countColour(*display, 6), screenWidthPx * screenHeightPx);
}

TEST(Images, CaptureGivesTheRectangleRowByRow) {
  auto display = std::make_unique<Display>();
  display->setPixel(11, 20, 3);
  display->setPixel(10, 21, 5);
  const Image image = display->captureImage(12, 22, 10, 20);
  EXPECT_EQ(image.widthPx, 3);
  EXPECT_EQ(image.heightPx, 3);
  EXPECT_EQ(image.pixels, (std::vector<std::uint8_t>{0, 3, 0, 5, 0, 0, 0, 0, 0}));
  const Image cut = display->captureImage(630, 340, 700, 400);
  EXPECT_EQ(cut.widthPx, 10);
  EXPECT_EQ(cut.heightPx, 10);
}

TEST(Images, PutCombinesByExclusiveOrAndTwicePutsTheScreenBack) {
  auto display = std::make_unique<Display>();
  display->fillBox(0, 0, 9, 9, 6);
  display->drawLine(0, 0, 9, 9, 9);
  display->fillBox(100, 100, 120, 110, 3);
  const Image image = display->captureImage(0, 0, 9, 9);
  const Framebuffer before = display->framebuffer();
  display->putImage(105, 105, image);
  EXPECT_EQ(display->pixel(105, 105), 9 ^ 3);
  EXPECT_EQ(display->pixel(106, 105), 6 ^ 3);
  EXPECT_EQ(display->pixel(114, 114), 9 ^ 0);
  display->putImage(105, 105, image);
  EXPECT_TRUE(display->framebuffer() == before);
  display->putImage(635, 345, image);  // clipped at the corner
  EXPECT_EQ(display->pixel(639, 349), 9);
  display->putImage(635, 345, image);
  display->putImage(-5, -5, image);
  display->putImage(-5, -5, image);
  EXPECT_TRUE(display->framebuffer() == before);
}

}  // namespace
