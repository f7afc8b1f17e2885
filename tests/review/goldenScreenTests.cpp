// Golden screens of the review and the help page (goldenImage.h).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "goldenImage.h"
#include "reviewScript.h"
#include "screenplayRunner.h"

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

// The help page's golden screens are made by the screenplay scripts kept beside them
// (tests/data/review/NAME.play, run there to regenerate NAME.png, or TWELVEBALLS_REGENERATE=1).
// Each script runs here, its screen written to a scratch folder, and the screen it ends on is
// compared with the golden.
class HelpPageGolden : public ::testing::TestWithParam<const char*> {};

TEST_P(HelpPageGolden, TheScriptGivesTheGoldenScreen) {
  const std::string name = GetParam();
  std::ifstream file(std::string(TEST_DATA_DIR) + "/review/" + name + ".play");
  ASSERT_TRUE(file) << "missing script " << name << ".play";
  std::ostringstream text;
  text << file.rdbuf();
  ParsedScript script = parseScript(text.str());
  ASSERT_EQ(script.error, "");
  // One folder per process: the same test of another build or work tree may run beside it.
  const std::filesystem::path scratch =
      std::filesystem::path(::testing::TempDir()) / ("golden-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(scratch);
  int screens = 0;
  for (ScriptCommand& command : script.commands) {
    if (command.kind != ScriptCommand::Kind::Png) continue;
    EXPECT_EQ(command.text, name + ".png");
    command.text = (scratch / command.text).string();
    ++screens;
  }
  ASSERT_EQ(screens, 1) << "a help page script writes its one screen";
  auto runner = std::make_unique<ScreenplayRunner>();
  std::ostringstream log;
  ASSERT_TRUE(runner->run(script.commands, log)) << log.str();
  std::filesystem::remove_all(scratch);
  ASSERT_EQ(runner->program().engine.waiting(), Engine::Waiting::Key) << "the help page waits for its key";
  EXPECT_TRUE(matchesGoldenImage(runner->program().display.framebuffer(), "review/" + name));
}

INSTANTIATE_TEST_SUITE_P(GoldenScreens, HelpPageGolden,
                         ::testing::Values("helpPage", "helpAfterClassicWeighings", "helpAfterPoorFirstWeighing"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
