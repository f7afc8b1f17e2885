// The order in which the start-up drawing builds the screen, seen one step at a time while NEW
// rebuilds it: a test-only F6 handler runs NEW and looks at the screen at every step boundary.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness.h"
#include "program/shell/routines.h"

namespace {

// What one step boundary of the drawing shows.
struct Snapshot {
  int outerFrameColour = 0;  // the outermost border rectangle, on its left side
  bool titleFrame = false;   // the outermost of the title's five rectangles
  bool ballRow = false;      // ball A's letter
  bool introduction = false;  // the first and the last row of the introduction text
  bool keyBar = false;       // the left side of the "F1 START" label
  bool blank = false;        // nothing of the above, nor the introduction's first row
};

std::vector<Snapshot> snapshots;

Snapshot look(const Display& display) {
  Snapshot s;
  s.outerFrameColour = display.pixel(0, 175);
  s.titleFrame = display.pixel(92, 48) == 9;
  s.ballRow = display.cell(22, 7).character == 'A';
  s.introduction = display.cell(7, 10).character == 'T' && display.cell(18, 8).character == 't';
  s.keyBar = display.pixel(6, 340) == 14;
  s.blank = s.outerFrameColour == 0 && !s.titleFrame && !s.ballRow && !s.keyBar && display.cell(7, 10).character == ' ';
  return s;
}

// Pressed first, goes on into the NEW steps, leaving its own interruption pending; from then on
// it records the screen and comes back at the next boundary, until the rebuilt key bar is there.
bool newGameStarted = false;

Routine recordEveryStep(Program& program) {
  co_await program.ops.armKey(6);
  const bool first = co_await program.ops.step([&] {
    program.display.pressKey(KeyPress::functionKey(6));
    if (!newGameStarted) return true;
    snapshots.push_back(look(program.display));
    const bool cleared = std::any_of(snapshots.begin(), snapshots.end(), [](const Snapshot& s) { return s.blank; });
    if (cleared && snapshots.back().keyBar) program.display.traps().disarm(6);  // seen enough
    return false;
  });
  if (first) {
    newGameStarted = true;
    co_return Next::into(newGame);
  }
  co_return Next::ret();
}

// The first snapshot, after the screen was cleared, for which `shows` holds; -1 if none.
template <class Shows>
int firstShowing(Shows shows) {
  bool cleared = false;
  for (std::size_t i = 0; i < snapshots.size(); ++i) {
    cleared = cleared || snapshots[i].blank;
    if (cleared && shows(snapshots[i])) return static_cast<int>(i);
  }
  return -1;
}

TEST(StartUpDrawing, BuildsTitleFrameAndBallRowBeforeTheTextTurnsTheFrameRedAndPutsTheKeyBarLast) {
  snapshots.clear();
  newGameStarted = false;
  Harness harness;
  harness.settle();
  harness.program.display.armKey(6);
  harness.program.engine.bindKey(6, recordEveryStep);
  harness.pressF(6);
  harness.settle();
  ASSERT_EQ(harness.program.state.gameNo, 2);

  const int blue = firstShowing([](const Snapshot& s) { return s.outerFrameColour == 1; });
  const int titleFrame = firstShowing([](const Snapshot& s) { return s.titleFrame; });
  const int ballRow = firstShowing([](const Snapshot& s) { return s.ballRow; });
  const int introduction = firstShowing([](const Snapshot& s) { return s.introduction; });
  const int red = firstShowing([](const Snapshot& s) { return s.outerFrameColour == 4; });
  const int keyBar = firstShowing([](const Snapshot& s) { return s.keyBar; });
  const std::string order = "blue " + std::to_string(blue) + ", title frame " + std::to_string(titleFrame) +
                            ", ball row " + std::to_string(ballRow) + ", introduction " +
                            std::to_string(introduction) + ", red " + std::to_string(red) + ", key bar " +
                            std::to_string(keyBar);
  ASSERT_GE(blue, 0) << order;
  EXPECT_LT(blue, titleFrame) << order;
  EXPECT_LT(titleFrame, ballRow) << order;
  EXPECT_LT(ballRow, introduction) << order;
  EXPECT_LT(introduction, red) << order;
  EXPECT_LT(red, keyBar) << order;
  for (int i = blue; i < red; ++i) {
    EXPECT_EQ(snapshots[static_cast<std::size_t>(i)].outerFrameColour, 1) << "blue until the ball-row box, step " << i;
  }
}

}  // namespace
