// What the page's answer keys offer, as the real program goes through a game.
#include <gtest/gtest.h>

#include "harness.h"
#include "platform/web/inputMode.h"

namespace {

InputMode modeOf(const Harness& h) { return inputModeOf(h.program.display.keyboard(), h.program.engine); }

TEST(InputMode, FollowsTheProgramThroughAWeighingSolvingHelpAndAReview) {
  Harness h;
  h.settle();
  EXPECT_EQ(modeOf(h), InputMode::None) << "the title loop, where a plain key ends the game";
  h.pressF(1);
  // The scale rocks through one pause after another and never asks for input, so runUntilInput
  // would use up all its pauses here; one pause is enough to get past the drawing.
  h.runPauses(1);
  EXPECT_EQ(modeOf(h), InputMode::None) << "the rocking scale";
  h.pressF(2);
  // Asserted, not just expected: every later key relies on the program standing at this prompt.
  ASSERT_TRUE(h.runUntilInput());
  EXPECT_EQ(modeOf(h), InputMode::Line) << "the ball count";
  h.pressF(5);  // waits for Enter, as every command key does while a line is typed
  h.settle();
  EXPECT_EQ(modeOf(h), InputMode::Line) << "the ball count, with F5 pressed";
  // This "1" still answers the ball count. Enter completes the line and only then lets the held F5
  // act, so the help page comes before the first ball's prompt.
  h.answer("1");
  EXPECT_EQ(modeOf(h), InputMode::Key) << "the help screen that F5 brought after Enter";
  h.press(KeyPress::typed(' '));
  ASSERT_TRUE(h.runUntilInput());
  EXPECT_EQ(modeOf(h), InputMode::Line) << "the first ball";
  h.answer("A");
  // With a count of 1, one ball a side completes the weighing.
  h.answer("B");
  EXPECT_EQ(modeOf(h), InputMode::Key) << "the outcome";
  h.press(KeyPress::typed(' '));
  h.settle();
  EXPECT_EQ(modeOf(h), InputMode::None) << "the rocking scale again";
  h.pressF(8);
  ASSERT_TRUE(h.runUntilInput());
  EXPECT_EQ(modeOf(h), InputMode::Line) << "\"Which ball\"";
  h.answer("A");
  h.answer("H");
  EXPECT_EQ(modeOf(h), InputMode::Key) << "the verdict";
  h.pressF(3);
  ASSERT_TRUE(h.runUntilInput());
  EXPECT_EQ(modeOf(h), InputMode::Line) << "the review's game number";
  h.answer("1");
  EXPECT_EQ(modeOf(h), InputMode::Key) << "the review";
  h.press(KeyPress::typed(' '));
  // settle and not runUntilInput, since the title loop keeps pausing.
  h.settle();
  EXPECT_EQ(modeOf(h), InputMode::None) << "the title loop of the next game";
  h.pressF(10);
  h.settle();
  ASSERT_TRUE(h.ended());
  EXPECT_EQ(modeOf(h), InputMode::None) << "the ended program";
}

}  // namespace
