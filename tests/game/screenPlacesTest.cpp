// The places where the routines write what the narrator and the share offer read back
// (screenPlaces.h, helpPage.h): each text stands at its place, and a prompt's typing starts
// where its length says, so that a reader looking there finds it.
#include <gtest/gtest.h>

#include <functional>

#include "gamePlay.h"
#include "rules/helpPage.h"
#include "rules/screenPlaces.h"

namespace {

struct Stage {
  const char* name;
  std::function<void(Harness&)> reach;  // from the stage before
  PromptPlace place;                    // for a text that is no prompt, its length and no typing
  const char* text;                     // what stands there
  bool typing;                          // the cursor waits at the end of the text
};

// The help screen's title is known by its place while it shows, and not once it has closed.
void closeHelp(Harness& h) {
  EXPECT_TRUE(helpTitleShown(h.program.display.rowText(helpTitleRow)));
  h.press(KeyPress::typed(' '));
  h.settle();
  EXPECT_FALSE(helpTitleShown(h.program.display.rowText(helpTitleRow)));
}

TEST(ScreenPlaces, EachTextTheReadersLookForStandsAtItsPlace) {
  auto press = [](int key) { return [key](Harness& h) { h.pressF(key), h.runUntilInput(); }; };
  auto answer = [](const char* line) { return [line](Harness& h) { h.answer(line); }; };
  const Stage stages[] = {
      {"the count", [](Harness& h) { h.scriptAnswers({"AH"}), startRocking(h), loadForWeighing(h); }, countPrompt,
       "How many balls do you want on each side ? ", true},
      {"the status line's game", [](Harness&) {}, {gameHeaderPlace.row, gameHeaderPlace.column, 8}, " Game # ", false},
      {"the status line's weighing", [](Harness&) {}, {weighHeaderPlace.row, weighHeaderPlace.column, 9}, " Weigh # ", false},
      {"the first ball of the left side", answer("1"), leftBallPrompt, "Left side ball # 1 ? ", true},
      {"the count taken", [](Harness&) {}, {ballCountPlace.row, ballCountPlace.column, 20}, " 1 BALL ON EACH SIDE",
       false},
      {"the first ball of the right side", answer("A"), rightBallPrompt, "Right side ball # 1 ? ", true},
      {"the ball of a solving", [](Harness& h) { h.answer("B"), pressKeyAfterOutcome(h), h.pressF(8), h.runUntilInput(); },
       ballQuestion, "Which ball ? ", true},
      {"the weight of a solving", answer("A"), weightQuestion, "L or H ? ", true},
      {"the verdict", answer("H"), {verdictPlace.row, verdictPlace.column, cells(rightVerdict)}, "Right", false},
      {"the help screen's title", press(5), {helpTitleRow, helpTitleColumn, cells(helpTitle)}, "H     E     L     P",
       false},
      {"the review", [](Harness& h) { closeHelp(h), h.press(KeyPress::typed(' ')), h.settle(), h.pressF(3), h.runUntilInput(); },
       reviewPrompt, "Review which game ? ", true},
  };
  Harness h;
  h.settle();
  for (const Stage& stage : stages) {
    SCOPED_TRACE(stage.name);
    stage.reach(h);
    const PromptPlace at = stage.place;
    EXPECT_EQ(textAt(h, at.row, at.column, at.length), stage.text);
    if (stage.typing) {
      EXPECT_EQ(h.waiting(), Engine::Waiting::Line);
      EXPECT_EQ(h.program.display.cursorRow(), at.row);
      EXPECT_EQ(h.program.display.cursorColumn(), at.column + at.length);
    }
  }
}

}  // namespace
