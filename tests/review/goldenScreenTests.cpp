// Golden screens of the review and the help page (goldenImage.h).
#include <gtest/gtest.h>

#include "goldenImage.h"
#include "reviewScript.h"

namespace {

// Game 1 (the odd ball is D, heavier) with seven weighings of every outcome in both halves of
// the panel, an eighth attempt that goes to solving (answered wrongly), then reviewed while still
// current.
TEST(GoldenScreens, ReviewOfASevenWeighingGame) {
  StartedGame game;
  Harness& h = game.h;
  h.program.display.scriptRandom({0.3f, 0.8f});
  const std::pair<const char*, const char*> weighings[] = {
      {"ABCD", "EFGH"}, {"abc", "DEF"}, {"A", "B"}, {"ABCDEF", "GHIJKL"},
      {"EF", "GD"},     {"DIJ", "ABL"}, {"C", "L"},
  };
  for (const auto& [left, right] : weighings) ASSERT_TRUE(playWeighing(h, left, right)) << left;
  ASSERT_EQ(answerOf(h.program.state, 1), "DH");
  // The eighth weighing goes straight to solving; the review still shows seven rows.
  h.pressF(1);
  h.settle();
  h.pressF(2);
  ASSERT_TRUE(h.runUntilInput());
  h.answer("d");
  h.answer("l");
  ASSERT_EQ(h.waiting(), Engine::Waiting::Key);
  h.type("x");
  h.settle();
  ASSERT_EQ(weighCountOf(h.program.state, 1), 8);
  ASSERT_TRUE(startReview(h, "1"));
  // Weighings 5..7 stand in the right half: number in column 43, letters from 48 and 62.
  EXPECT_EQ(textAt(h, 20, 42, 3), " 5 ");
  EXPECT_EQ(textAt(h, 21, 45, 2), "\\/");
  EXPECT_EQ(textAt(h, 21, 48, 5), "D I J");
  EXPECT_EQ(textAt(h, 20, 62, 4), "G D ");
  EXPECT_EQ(textAt(h, 20, 74, 2), "\\/");
  EXPECT_EQ(textAt(h, 22, 42, 3), " 7 ");
  EXPECT_EQ(textAt(h, 22, 74, 2), "--");
  EXPECT_EQ(textAt(h, 23, 43, 12), "Answer is DH");
  EXPECT_TRUE(matchesGoldenImage(h.program.display.framebuffer(), "review/sevenWeighingReview"));
}

TEST(GoldenScreens, HelpPage) {
  StartedGame game;
  Harness& h = game.h;
  h.pressF(5);
  h.settle();
  ASSERT_EQ(h.waiting(), Engine::Waiting::Key);
  EXPECT_TRUE(matchesGoldenImage(h.program.display.framebuffer(), "review/helpPage"));
}

}  // namespace
