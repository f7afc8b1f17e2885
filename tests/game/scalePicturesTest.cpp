#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "gamePlay.h"

namespace {

// The 61 x 13 pixels where the logo is stamped on the scale's base.
std::vector<std::uint8_t> logoArea(const Harness& h) {
  std::vector<std::uint8_t> area;
  for (int y = 209; y < 209 + 13; ++y) {
    for (int x = 285; x < 285 + 61; ++x) area.push_back(h.program.display.pixel(x, y));
  }
  return area;
}

class RockingScale : public testing::Test {
 protected:
  void SetUp() override {
    h.settle();
    startRocking(h);
    firstLogo = logoArea(h);
  }
  Harness h;
  std::vector<std::uint8_t> firstLogo;
};

TEST_F(RockingScale, ShowsLevelLeftDownAndRightDownInTurnWithTheLogoOnTheBase) {
  EXPECT_EQ(beamsOnScreen(h), "level");
  EXPECT_TRUE(matchesGolden(h, "rockingLevel"));
  // The base is filled in colour 9 and the logo's letters stand out of it.
  const std::set<std::uint8_t> logoColours(firstLogo.begin(), firstLogo.end());
  EXPECT_TRUE(logoColours.count(9));
  EXPECT_GT(logoColours.size(), 1u);

  ASSERT_TRUE(h.runPauses(1));
  EXPECT_EQ(beamsOnScreen(h), "left-down");
  EXPECT_EQ(logoArea(h), firstLogo) << "the erase between poses leaves the logo";
  EXPECT_TRUE(matchesGolden(h, "rockingLeftDown"));

  ASSERT_TRUE(h.runPauses(1));
  EXPECT_EQ(beamsOnScreen(h), "right-down");
  EXPECT_TRUE(matchesGolden(h, "rockingRightDown"));
}

TEST_F(RockingScale, LevelPictureAfterRightDownDoesNotStampTheLogoASecondTime) {
  ASSERT_TRUE(h.runPauses(3));
  EXPECT_EQ(beamsOnScreen(h), "level");
  EXPECT_EQ(h.program.state.skipLogo, 0);
  EXPECT_EQ(logoArea(h), firstLogo);
  ASSERT_TRUE(h.runPauses(3));
  EXPECT_EQ(logoArea(h), firstLogo);
}

TEST_F(RockingScale, RunsOnWithTheSamePendingCallsForAnyNumberOfPoses) {
  // F1's interruption and the picture step's call of the pause.
  EXPECT_EQ(h.depth(), 2u);
  ASSERT_TRUE(h.runPauses(30));
  EXPECT_EQ(h.depth(), 2u);
  EXPECT_EQ(h.waiting(), Engine::Waiting::Pause);
}

TEST_F(RockingScale, LevelPictureOfAWeighingCarriesTheLogoAgain) {
  ASSERT_TRUE(h.runPauses(1));  // F2 in the pause after the left-down picture
  loadForWeighing(h);
  ASSERT_EQ(h.waiting(), Engine::Waiting::Line);
  EXPECT_EQ(beamsOnScreen(h), "level");
  EXPECT_EQ(logoArea(h), firstLogo);
}

}  // namespace
