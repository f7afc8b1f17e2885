// The icons: ball A cut out of the real start-up screen, and the committed files made from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "ballIcon.h"
#include "iconFiles.h"

namespace {

const Framebuffer& screen() {
  static const Framebuffer startUp = startUpScreen();
  return startUp;
}

// The smallest box holding every pixel of the icon that is at least half opaque.
struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;
};
Box opaqueBox(const RgbaImage& icon) {
  Box box{icon.widthPx, icon.heightPx, -1, -1};
  for (int y = 0; y < icon.heightPx; ++y) {
    for (int x = 0; x < icon.widthPx; ++x) {
      if (icon.bytes[static_cast<std::size_t>((y * icon.widthPx + x) * 4 + 3)] < 128) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
  }
  return box;
}

}  // namespace

TEST(BallIcon, CommittedIconsAreTheOnesMadeFromTheStartUpScreen) {
  std::ostringstream log;
  EXPECT_TRUE(checkIconFiles(TEST_DATA_DIR "/../..", log)) << log.str()
      << "make them again with: build-test/ballIcon write . (and look at them)";
}

TEST(BallIcon, CutBallIsTheOuterCircleWithItsRingColourAndNoSurroundings) {
  // Ring colours of the ball row: ball k is filled in colour k + 2, G not at all (black).
  struct Case {
    char letter;
    int ring;
  };
  for (const Case c : {Case{'A', 2}, Case{'C', 4}, Case{'G', 0}, Case{'L', 13}}) {
    SCOPED_TRACE(c.letter);
    const BallPicture ball = cutBall(screen(), c.letter);
    // 41 pixels across (radius 20), 31 rows (radius 20 at the display's aspect 187/256).
    ASSERT_EQ(ball.widthPx, 41);
    ASSERT_EQ(ball.heightPx, 31);
    const int centreX = 20, centreY = 15;
    EXPECT_EQ(ball.at(centreX, centreY + 10), c.ring);  // where the ball row's fill starts
    EXPECT_EQ(ball.at(0, centreY), 11);                  // the outline, left and right
    EXPECT_EQ(ball.at(40, centreY), 11);
    for (const auto& [x, y] : {std::pair{0, 0}, {40, 0}, {0, 30}, {40, 30}}) EXPECT_EQ(ball.at(x, y), -1);
    // Inside the outline nothing is transparent: the whole middle row is opaque.
    for (int x = 0; x < ball.widthPx; ++x) EXPECT_GE(ball.at(x, centreY), 0) << "x " << x;
  }
}

TEST(BallIcon, EverySizeShowsARoundBallCentredWithAMargin) {
  const BallPicture ball = cutBall(screen(), iconBallLetter);
  for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(side);
    const RgbaImage icon = iconOfSide(ball, side);
    ASSERT_EQ(icon.widthPx, side);
    ASSERT_EQ(icon.heightPx, side);
    const Box box = opaqueBox(icon);
    const int width = box.right - box.left + 1, height = box.bottom - box.top + 1;
    // Round as the window shows it (4:3: 41 pixels across, 31 rows as tall as 42.5), filling
    // seven eighths of the side, in the middle; a pixel of rounding at each edge.
    EXPECT_LE(std::abs(width - height), 2 + side / 25);
    EXPECT_NEAR(std::max(width, height), side * 14 / 16, 1 + side / 64);
    EXPECT_LE(std::abs(box.left - (side - 1 - box.right)), 1);
    EXPECT_LE(std::abs(box.top - (side - 1 - box.bottom)), 1);
    EXPECT_EQ(icon.bytes[3], 0) << "a corner is not transparent";
  }
}

TEST(BallIcon, TheLargeIconKeepsTheScreenColoursAwayFromEdges) {
  // At 256 each screen pixel covers several icon pixels, so the ring ten rows below the centre,
  // where the ball row fills it, is exactly its screen colour (green, 0x00AA00) and opaque. The
  // ball's 31 rows span 224 icon pixels: ten rows are 72.
  const RgbaImage icon = iconOfSide(cutBall(screen(), 'A'), 256);
  const std::size_t belowCentre = static_cast<std::size_t>(((128 + 72) * 256 + 128) * 4);
  EXPECT_EQ(icon.bytes[belowCentre + 0], 0x00);
  EXPECT_EQ(icon.bytes[belowCentre + 1], 0xAA);
  EXPECT_EQ(icon.bytes[belowCentre + 2], 0x00);
  EXPECT_EQ(icon.bytes[belowCentre + 3], 0xFF);
}

TEST(BallIcon, FramedIconsAreOpaqueAndTheMaskableOneKeepsTheBallInsideEveryMask) {
  // A mask may cut everything outside the circle of 40% of the side around the middle; the touch
  // icon is only rounded at its corners. Both lie on black, opaque everywhere.
  struct Case {
    const char* name;
    IconFrame frame;
    int side;
    double ballWithinRadiusOfSide;
  };
  const BallPicture ball = cutBall(screen(), iconBallLetter);
  for (const Case& c : {Case{"maskable", maskableIcon, 512, 0.40}, Case{"touch", touchIcon, 180, 0.45}}) {
    SCOPED_TRACE(c.name);
    const RgbaImage icon = iconOfSide(ball, c.side, c.frame);
    double farthest = 0;
    for (int y = 0; y < c.side; ++y) {
      for (int x = 0; x < c.side; ++x) {
        const std::uint8_t* pixel = &icon.bytes[static_cast<std::size_t>((y * c.side + x) * 4)];
        ASSERT_EQ(pixel[3], 255) << "transparent at " << x << "," << y;
        if (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0) continue;
        farthest = std::max(farthest, std::hypot(x + 0.5 - c.side / 2.0, y + 0.5 - c.side / 2.0));
      }
    }
    EXPECT_LE(farthest, c.side * c.ballWithinRadiusOfSide);
    EXPECT_GE(farthest, c.side * (c.ballWithinRadiusOfSide - 0.1)) << "the ball is much smaller than it could be";
  }
}
