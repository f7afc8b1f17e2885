// Where play goes after a weighing depends only on the pending calls left by the step that F2
// interrupted. Each test plays one route from the title loop and checks where it ends.
#include <gtest/gtest.h>

#include "gamePlay.h"

namespace {

// True when the program is back in an interrupted pass of the title loop: nothing pending
// beneath it, pausing, and the next letter taking the next colour.
::testing::AssertionResult inTitlePass(Harness& h) {
  if (h.depth() != 0) return ::testing::AssertionFailure() << "pending calls: " << h.depth();
  if (h.waiting() != Engine::Waiting::Pause) return ::testing::AssertionFailure() << "not pausing";
  const float colour = h.program.state.titleColour;
  if (!h.runPauses(1)) return ::testing::AssertionFailure() << "stopped pausing";
  const float expected = static_cast<float>(static_cast<int>(colour) % 15 + 1);
  if (h.program.state.titleColour != expected) {
    return ::testing::AssertionFailure() << "title colour " << h.program.state.titleColour << ", expected " << expected;
  }
  return ::testing::AssertionSuccess();
}

class RoadOfAGame : public testing::Test {
 protected:
  void SetUp() override {
    h.settle();
    h.scriptAnswers({"LH"});  // every weighing below is level
  }
  // A weighing of A against B, entered after F2; the outcome's key then ends it.
  void weighAAgainstB() {
    loadForWeighing(h);
    ASSERT_EQ(h.waiting(), Engine::Waiting::Line);
    enterWeighing(h, "1", "A", "B");
    ASSERT_EQ(h.waiting(), Engine::Waiting::Key);
    pressKeyAfterOutcome(h);
  }
  Harness h;
};

TEST_F(RoadOfAGame, F2InThePauseAfterTheLevelPictureDrawsLeftDownAndReturnsToTheTitlePass) {
  startRocking(h);
  loadForWeighing(h);
  EXPECT_EQ(h.depth(), 2u) << "F1's interruption and the level picture's call of the pause";
  enterWeighing(h, "1", "A", "B");
  pressKeyAfterOutcome(h);
  EXPECT_EQ(beamsOnScreen(h), "level+left-down");
  EXPECT_TRUE(inTitlePass(h));
  EXPECT_EQ(h.program.state.weighNo, 1);
}

TEST_F(RoadOfAGame, F2InThePauseAfterTheLeftDownPictureDrawsRightDownAndReturnsToTheTitlePass) {
  startRocking(h);
  ASSERT_TRUE(h.runPauses(1));
  loadForWeighing(h);
  EXPECT_EQ(h.depth(), 2u);
  enterWeighing(h, "1", "A", "B");
  pressKeyAfterOutcome(h);
  EXPECT_EQ(beamsOnScreen(h), "level+left-down+right-down");
  EXPECT_TRUE(inTitlePass(h));
}

TEST_F(RoadOfAGame, F2InThePauseAfterTheRightDownPictureStartsTheNextWeighingAtOnce) {
  startRocking(h);
  ASSERT_TRUE(h.runPauses(2));
  loadForWeighing(h);
  enterWeighing(h, "1", "A", "B");
  pressKeyAfterOutcome(h);
  EXPECT_EQ(h.waiting(), Engine::Waiting::Line);
  EXPECT_EQ(h.depth(), 1u) << "only F1's interruption";
  EXPECT_EQ(h.program.state.weighNo, 2);
  EXPECT_EQ(textAt(h, 2, 65, 11), " Weigh # 2 ");
  EXPECT_EQ(textAt(h, 18, 18, 42), "How many balls do you want on each side ? ");
}

// A test-only handler for F4: it lets the routine it interrupted carry out one step, and comes
// back at the next boundary, until the left-down picture's left arm is on screen; then it
// presses F2, which interrupts the left-down picture step itself.
Routine stepUntilLeftDownArmIsDrawn(Program& program) {
  co_await program.ops.armKey(4);
  co_await program.ops.step([&] {
    const bool leftArmDrawn = program.display.pixel(200, 114) == 12;
    program.display.pressKey(KeyPress::functionKey(leftArmDrawn ? 2 : 4));
  });
  co_return Next::ret();
}

TEST_F(RoadOfAGame, F2DuringADrawingStepReturnsStraightToTheTitlePass) {
  startRocking(h);
  h.program.display.armKey(4);
  h.program.engine.bindKey(4, stepUntilLeftDownArmIsDrawn);
  h.backend.setNowUs(h.last.deadlineUs);  // the pause after the level picture ends ...
  h.pressF(4);                            // ... and the stepping begins with its erase
  h.runUntilInput();
  ASSERT_EQ(h.waiting(), Engine::Waiting::Line);
  EXPECT_EQ(h.depth(), 1u) << "only F1's interruption: the left-down step was dropped";
  enterWeighing(h, "1", "A", "B");
  pressKeyAfterOutcome(h);
  EXPECT_TRUE(inTitlePass(h));
}

TEST_F(RoadOfAGame, UnarmedF2AfterAWeighingWaitsForAKeyDrawsLeftDownAndGoesOnWhereItCameIn) {
  startRocking(h);
  weighAAgainstB();
  ASSERT_TRUE(inTitlePass(h));
  h.pressF(2);
  h.settle();
  EXPECT_EQ(h.waiting(), Engine::Waiting::Key);
  EXPECT_EQ(h.depth(), 1u);
  h.program.display.fillBox(30, 30, 600, 250, 0);  // so that the picture of the key is seen alone
  pressKeyAfterOutcome(h);
  EXPECT_EQ(beamsOnScreen(h), "left-down");
  EXPECT_TRUE(inTitlePass(h));
  EXPECT_EQ(h.program.state.weighNo, 1);
}

TEST_F(RoadOfAGame, UnarmedF2RightAfterStartUpRocksTheScaleAfterTheKey) {
  h.pressF(2);
  h.settle();
  ASSERT_EQ(h.waiting(), Engine::Waiting::Key);
  pressKeyAfterOutcome(h);
  EXPECT_EQ(beamsOnScreen(h), "left-down");
  EXPECT_EQ(h.waiting(), Engine::Waiting::Pause);
  ASSERT_TRUE(h.runPauses(1));
  EXPECT_EQ(beamsOnScreen(h), "right-down");
  EXPECT_EQ(h.depth(), 2u) << "F2's interruption and the right-down step's call of the pause";
}

}  // namespace
