#include <gtest/gtest.h>

#include <set>
#include <string>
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

// The command key that a test-only F4 handler presses once the right-down step of the rocking
// loop has set skipLogo; until then the handler lets one step run and comes back at the next
// boundary.
int keyOnceSkipLogoIsSet = 0;

Routine stepUntilSkipLogoIsSet(Program& program) {
  co_await program.ops.armKey(4);
  co_await program.ops.step([&] {
    program.display.pressKey(KeyPress::functionKey(program.state.skipLogo == 1 ? keyOnceSkipLogoIsSet : 4));
  });
  co_return Next::ret();
}

// F1 or F2 between the right-down step's skipLogo and the level picture's logo decision: the
// command clears the old logo away and skipLogo stops the next level picture from stamping it.
TEST(RockingScaleCommand, TakenAfterSkipLogoIsSetLeavesTheNextLevelPictureWithoutALogo) {
  struct Case {
    int key;
    Engine::Waiting waitingAfter;  // the rocking scale's pause, or the weighing's first prompt
  };
  for (const Case c : {Case{1, Engine::Waiting::Pause}, Case{2, Engine::Waiting::Line}}) {
    SCOPED_TRACE("F" + std::to_string(c.key));
    Harness h;
    h.settle();
    startRocking(h);
    const std::vector<std::uint8_t> withLogo = logoArea(h);
    const Image& logo = h.program.state.logoImage;
    ASSERT_EQ(logo.pixels.size(), withLogo.size());
    std::vector<std::uint8_t> withoutLogo(withLogo.size());
    for (std::size_t i = 0; i < withLogo.size(); ++i) withoutLogo[i] = withLogo[i] ^ logo.pixels[i];
    ASSERT_NE(withoutLogo, withLogo);

    ASSERT_TRUE(h.runPauses(2));  // in the pause after the right-down picture
    ASSERT_EQ(beamsOnScreen(h), "right-down");
    keyOnceSkipLogoIsSet = c.key;
    h.program.display.armKey(4);
    h.program.engine.bindKey(4, stepUntilSkipLogoIsSet);
    h.backend.setNowUs(h.last.deadlineUs);  // the pause ends ...
    h.pressF(4);                            // ... and the stepping begins
    h.settle();
    ASSERT_EQ(h.waiting(), c.waitingAfter);
    EXPECT_EQ(beamsOnScreen(h), "level");
    EXPECT_EQ(h.program.state.skipLogo, 0) << "the level picture made its logo decision";
    EXPECT_EQ(logoArea(h), withoutLogo) << "the base is filled and carries no logo";
  }
}

}  // namespace
