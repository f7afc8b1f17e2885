// The shell's command keys: NEW (F9) and QUIT (F10), on their own and among the other keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "harness.h"

namespace {

std::unique_ptr<Harness> startedHarness() {
  auto harness = std::make_unique<Harness>();
  harness->settle();
  return harness;
}

// The row of the play area that holds `text`, or 0.
int rowWith(const Harness& harness, const std::string& text) {
  for (int row = 2; row <= 24; ++row) {
    if (harness.row(row).find(text) != std::string::npos) return row;
  }
  return 0;
}

// F1 draws the rocking scale; F2 then loads it and the weighing asks for its ball count.
void startWeighing(Harness& harness) {
  harness.pressF(1);
  harness.runPauses(1);
  harness.pressF(2);
  harness.runUntilInput();
}

TEST(NewGame, ResetsExactlyItsFieldsAndLeavesTheRest) {
  auto harness = startedHarness();
  GameState& s = harness->program.state;
  // A game in the middle of its play.
  s.weighNo = 3;
  s.scaleLoaded = 1;
  s.recordFrameDrawn = 1;
  s.puzzleReady = 1;
  s.weighArmed = 1;
  s.currentAnswer = "CH";
  s.skipLogo = 1;
  s.oddLetterCode = 67;
  s.heavyPick = 1;
  s.tiltLeft = 1;
  s.markWritten = 1;
  s.countText = "3";
  s.ballsPerSide = 3;
  s.slot = 2;
  s.reviewGame = 4;
  setAnswer(s, 1, "CH");
  setPlayerBall(s, 1, "C");
  setWeighCount(s, 1, 3);
  setBallsLog(s, 1, 3, 3);
  setLeftLog(s, 1, 2, 3, "b");
  setRightMarkLog(s, 1, 3, "--");
  setLeftPan(s, 1, 2, "B");
  const float colourBefore = s.titleColour;

  harness->pressF(9);
  harness->settle();

  EXPECT_EQ(s.gameNo, 2);
  EXPECT_EQ(s.weighNo, 0);
  EXPECT_EQ(s.scaleLoaded, 0);
  EXPECT_EQ(s.recordFrameDrawn, 0);
  EXPECT_EQ(s.puzzleReady, 0);

  EXPECT_EQ(s.weighArmed, 1);
  EXPECT_EQ(s.currentAnswer, "CH");
  EXPECT_EQ(s.skipLogo, 1);
  EXPECT_EQ(s.titleColour, colourBefore + 1) << "only the new pass's first letter took a colour";
  EXPECT_EQ(s.oddLetterCode, 67);
  EXPECT_EQ(s.heavyPick, 1);
  EXPECT_EQ(s.tiltLeft, 1);
  EXPECT_EQ(s.markWritten, 1);
  EXPECT_EQ(s.countText, "3");
  EXPECT_EQ(s.ballsPerSide, 3);
  EXPECT_EQ(s.slot, 2);
  EXPECT_EQ(s.reviewGame, 4);
  EXPECT_EQ(answerOf(s, 1), "CH");
  EXPECT_EQ(playerBallOf(s, 1), "C");
  EXPECT_EQ(weighCountOf(s, 1), 3);
  EXPECT_EQ(ballsLogOf(s, 1, 3), 3);
  EXPECT_EQ(leftLogOf(s, 1, 2, 3), "b");
  EXPECT_EQ(rightMarkLogOf(s, 1, 3), "--");
  EXPECT_EQ(leftPanOf(s, 1, 2), "B");
  EXPECT_TRUE(answerOf(s, 2).empty()) << "the new game starts with an empty row";
}

TEST(NewGame, PastTheTenthGameEmptiesTheRowItReuses) {
  auto harness = startedHarness();
  GameState& s = harness->program.state;
  s.gameNo = 10;
  s.answer[1] = "AH";  // game 1's row, which game 11 takes over
  s.ballsLog[1][1] = 4;
  s.answer[2] = "BL";  // game 2, still among the ten most recent after NEW
  harness->pressF(9);
  harness->settle();
  EXPECT_EQ(s.gameNo, 11);
  EXPECT_TRUE(s.answer[1].empty());
  EXPECT_EQ(s.ballsLog[1][1], 0);
  EXPECT_EQ(answerOf(s, 2), "BL");
}

TEST(NewGame, RebuildsTheStartUpScreenOverTheScale) {
  const auto fresh = startedHarness();
  auto harness = startedHarness();
  harness->pressF(1);
  ASSERT_TRUE(harness->runPauses(1));
  ASSERT_FALSE(harness->program.display.framebuffer() == fresh->program.display.framebuffer()) << "the scale is drawn";
  const std::size_t depthInRocking = harness->depth();
  ASSERT_EQ(depthInRocking, 2u) << "F1's interruption and the rocking loop's call of its pause";
  harness->pressF(9);
  harness->settle();
  EXPECT_TRUE(harness->program.display.framebuffer() == fresh->program.display.framebuffer());
  EXPECT_EQ(harness->program.state.gameNo, 2);
  EXPECT_EQ(harness->depth(), depthInRocking) << "F9 removed only its own interruption";
}

TEST(NewGame, LeavesAWeighingArmedSoF2InTheNewGameLoadsTheScaleAtOnce) {
  auto harness = startedHarness();
  harness->pressF(1);
  ASSERT_TRUE(harness->runPauses(1));
  harness->pressF(9);
  harness->settle();
  ASSERT_EQ(harness->program.state.weighArmed, 1);
  harness->pressF(2);
  harness->runUntilInput();
  EXPECT_EQ(harness->waiting(), Engine::Waiting::Line);
  EXPECT_NE(rowWith(*harness, "How many balls do you want on each side ?"), 0);
  EXPECT_EQ(harness->program.state.gameNo, 2);
}

// The beam of the right-down picture, seen at two of its pixels in colour 12.
bool rightDownBeamShown(const Harness& harness) {
  return harness.program.display.pixel(200, 54) == 12 && harness.program.display.pixel(430, 115) == 12;
}

// F9 in the pause after the left-down picture removes only its own interruption. The weighing of
// the new game then ends in a return that reaches the old game's rocking loop: its call of the
// pause resumes, the right-down step draws and returns, and F1's interruption of the first title
// pass resumes.
TEST(NewGame, CallsLeftPendingBeneathTheRebuiltScreenAreResumedByALaterReturn) {
  auto harness = startedHarness();
  harness->scriptAnswers({"LH"});  // A against B is level
  harness->pressF(1);
  harness->settle();
  ASSERT_TRUE(harness->runPauses(1));  // in the pause after the left-down picture
  harness->pressF(9);
  harness->settle();
  ASSERT_EQ(harness->program.state.gameNo, 2);
  ASSERT_EQ(harness->depth(), 2u);
  harness->pressF(2);  // the weighing armed by F1 is still armed
  harness->runUntilInput();
  ASSERT_EQ(harness->waiting(), Engine::Waiting::Line);
  for (const char* line : {"1", "A", "B"}) harness->answer(line);
  ASSERT_EQ(harness->waiting(), Engine::Waiting::Key) << "the outcome waits for a key";
  ASSERT_FALSE(rightDownBeamShown(*harness));
  harness->press(KeyPress::typed(' '));
  harness->settle();
  EXPECT_TRUE(rightDownBeamShown(*harness)) << "the old game's rocking loop went on to its right-down step";
  EXPECT_EQ(harness->depth(), 0u) << "every call left by the first game has been resumed";
  EXPECT_EQ(harness->waiting(), Engine::Waiting::Pause) << "back in the title pass that F1 interrupted";
}

// F4, F6 and F7 are never armed: at a key wait they are the key waited for. The wait here is the
// one of F2 with no weighing armed, after which the left-down picture starts the rocking.
TEST(CommandKeys, UnarmedFunctionKeysEndAKeyWait) {
  for (const int key : {4, 6, 7}) {
    SCOPED_TRACE("F" + std::to_string(key));
    auto harness = startedHarness();
    harness->pressF(2);
    harness->settle();
    ASSERT_EQ(harness->waiting(), Engine::Waiting::Key);
    harness->pressF(key);
    harness->settle();
    EXPECT_EQ(harness->waiting(), Engine::Waiting::Pause) << "the wait ended and the scale rocks";
    EXPECT_EQ(harness->depth(), 2u) << "F2's interruption and the left-down step's call of the pause";
  }
}

TEST(QuitProgram, F10PressedWithF9BeforeTheSameBoundaryEndsTheProgramBeforeTheNewGame) {
  auto harness = startedHarness();
  harness->pressF(10);
  harness->pressF(9);
  harness->settle();
  EXPECT_TRUE(harness->ended());
  EXPECT_EQ(harness->program.state.gameNo, 1) << "F9 started first, and F10 ended it before its first step";
}

// No step boundary falls inside the typing of a line: the key acts after Enter, once the line
// has been stored, and is never part of it.
TEST(CommandKeys, KeyPressedWhileALineIsTypedActsAfterEnter) {
  struct Case {
    int key;
    bool ends;
    float gameNoAfter;
  };
  for (const Case c : {Case{10, true, 1}, Case{9, false, 2}}) {
    SCOPED_TRACE("F" + std::to_string(c.key));
    auto harness = startedHarness();
    startWeighing(*harness);
    ASSERT_EQ(harness->waiting(), Engine::Waiting::Line);
    harness->type("4");
    harness->pressF(c.key);
    harness->settle();
    EXPECT_FALSE(harness->ended()) << "still typing";
    EXPECT_EQ(harness->program.state.gameNo, 1);
    harness->type("\r");
    harness->settle();
    EXPECT_EQ(harness->program.state.countText, "4");
    EXPECT_EQ(harness->ended(), c.ends);
    EXPECT_EQ(harness->program.state.gameNo, c.gameNoAfter);
  }
}

}  // namespace

namespace {

// The armed F2 returns to the title-redraw point, which rewrites the title and its frame and,
// the scale being loaded, goes on to the weighing without touching the rest of the screen.
TEST(TitleRedrawPoint, RewritesOnlyTheTitleAndItsFrameThenGoesOnToTheWeighing) {
  auto harness = startedHarness();
  harness->pressF(1);
  ASSERT_TRUE(harness->runPauses(1));
  harness->runPauses(3);
  const Framebuffer before = harness->program.display.framebuffer();
  harness->pressF(2);
  harness->runUntilInput();
  ASSERT_EQ(harness->waiting(), Engine::Waiting::Line);
  const Display& display = harness->program.display;
  // The play area, and text row 2 above it (y 14..27), whose status line cells reach over the
  // innermost frame's top edge.
  auto outsidePlayArea = [](int x, int y) { return (x < 29 || x > 607 || y > 256 || y < 14) && (y < 14 || y > 27); };
  int changed = 0;
  for (int y = 0; y < screenHeightPx; ++y) {
    for (int x = 0; x < screenWidthPx; ++x) {
      if (outsidePlayArea(x, y) && display.pixel(x, y) != before[static_cast<std::size_t>(y * screenWidthPx + x)]) ++changed;
    }
  }
  EXPECT_EQ(changed, 0) << "pixels changed outside the play area: border frame, ball row, key bar";
  EXPECT_EQ(display.pixel(0, 175), 4) << "the border frame stays red";
  const std::string title = "T   R   A   V   O     K   I   P     N   E   S   A";
  EXPECT_EQ(harness->row(4).substr(14, title.size()), title);
  for (int column = 15; column <= 63; ++column) EXPECT_EQ(display.cell(4, column).colour, 12) << "column " << column;
  for (int k = 0; k <= 4; ++k) EXPECT_EQ(display.pixel(100 - 2 * k, 48), 5 + k) << "title frame " << k;
}

}  // namespace
