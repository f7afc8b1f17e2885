// The key bar read back from the screen the real program draws, and taps on it.
#include <gtest/gtest.h>

#include "harness.h"
#include "platform/web/keyBarReading.h"

// GoogleTest finds this printer by argument-dependent lookup, so it stands outside the unnamed
// namespace. Failure messages and the traces below then show a legend in readable form.
void PrintTo(const KeyBarLegend& legend, std::ostream* out) {
  *out << "F" << legend.key << " at x " << legend.leftPx << ".." << legend.rightPx;
}

namespace {

// The seven labels as the start-up drawing puts them (the pixel columns each image covers),
// left to right, with their keys.
struct DrawnLabel {
  int key;
  int firstPx;
  int lastPx;
};
// In the order readKeyBar must return them. F4, F6 and F7 have no label, so a position is not a
// key number: index 4 is F8.
constexpr DrawnLabel drawnLabels[] = {{1, 6, 85},    {2, 95, 173},  {3, 185, 272}, {5, 285, 361},
                                      {8, 373, 454}, {9, 464, 543}, {10, 551, 626}};

// An ASSERT inside leaves only this helper, and the calling test goes on. Callers that check
// several screens therefore set a trace naming the screen.
void expectTheSevenLegends(const Display& display) {
  const std::vector<KeyBarLegend> legends = readKeyBar(display.framebuffer());
  // The loop indexes both lists by the same i, so their lengths must agree first.
  ASSERT_EQ(legends.size(), std::size(drawnLabels));
  for (std::size_t i = 0; i < legends.size(); ++i) {
    SCOPED_TRACE(::testing::PrintToString(legends[i]));
    EXPECT_EQ(legends[i].key, drawnLabels[i].key);
    // Within its label's image, from its "F" to the end of its last word.
    EXPECT_GT(legends[i].leftPx, drawnLabels[i].firstPx);
    EXPECT_LT(legends[i].rightPx, drawnLabels[i].lastPx);
    // Both ends are inclusive, so the difference is one less than the width: the legend must be
    // wider than five cells, which a key's name without its word is not.
    EXPECT_GE(legends[i].rightPx - legends[i].leftPx, 5 * cellWidthPx);
  }
}

TEST(KeyBarReading, ReadsTheSevenLegendsOfTheStartUpScreenInTheOrderDrawn) {
  Harness h;
  h.settle();
  expectTheSevenLegends(h.program.display);
}

TEST(KeyBarReading, TheLegendsStayReadableOverTheHelpScreenARecordedWeighingAndTheRockingScale) {
  Harness h;
  h.settle();
  h.pressF(5);
  ASSERT_TRUE(h.runUntilInput());
  {
    SCOPED_TRACE("the help screen");
    expectTheSevenLegends(h.program.display);
  }
  h.press(KeyPress::typed(' '));
  h.pressF(1);
  h.runPauses(1);
  h.pressF(2);
  ASSERT_TRUE(h.runUntilInput());
  // Two balls to a side: the count, then A to D one line each. The check after it shows that the
  // weighing was complete and its outcome is up.
  for (const char* line : {"2", "A", "B", "C", "D"}) h.answer(line);
  ASSERT_EQ(h.waiting(), Engine::Waiting::Key);
  {
    SCOPED_TRACE("the outcome of a weighing, with its record row");
    expectTheSevenLegends(h.program.display);
  }
  h.press(KeyPress::typed(' '));
  h.runPauses(2);
  {
    SCOPED_TRACE("the rocking scale");
    expectTheSevenLegends(h.program.display);
  }
}

TEST(KeyBarReading, AScreenWithoutTheBarHasNoLegends) {
  Display display;
  EXPECT_TRUE(readKeyBar(display.framebuffer()).empty());
  // Text that is not a key's legend: an "F" with no number, or one beyond F10.
  display.moveCursor(25, 1);
  display.writeText("F HELP F11 QUIT FX");
  // F11 must not pass for F1 with a stray digit after it.
  EXPECT_TRUE(readKeyBar(display.framebuffer()).empty());
}

TEST(KeyBarReading, TextWrittenIntoTheBottomRowIsReadAsWell) {
  Display display;
  display.moveCursor(25, 3);
  display.setTextColour(14);
  display.writeText("F1 START  F10 QUIT");
  // Column 3 starts at pixel (3 - 1) * 8 = 16, and "F1 START" is 8 characters, so it covers 16 to
  // 79. "F10 QUIT" starts 10 characters in, at 96, and ends at 159. The single space stays inside
  // a legend, while the double one parts two.
  EXPECT_EQ(readKeyBar(display.framebuffer()),
            (std::vector<KeyBarLegend>{{1, 16, 16 + 8 * 8 - 1}, {10, 16 + 10 * 8, 16 + 18 * 8 - 1}}));
}

TEST(KeyBarReading, ATapGivesTheKeyOfTheLegendItFallsOnAndNothingElsewhere) {
  Harness h;
  h.settle();
  const Framebuffer& screen = h.program.display.framebuffer();
  const std::vector<KeyBarLegend> legends = readKeyBar(screen);
  // The cases below index legends up to 6, so a short list has to stop the test here.
  ASSERT_EQ(legends.size(), 7u);
  struct Case {
    const char* where;
    int xPx;
    int yPx;
    // 0 where the tap falls on no key.
    int key;
  };
  // A tap counts up to one cell, 8 pixels, beside a legend, and the ninth pixel is already
  // outside. Vertically the row takes 335 to 349. The last two cases lie off the screen, where a
  // plain row-by-row index would run past the end or land in the row above.
  const Case cases[] = {
      {"the middle of F1 START", (legends[0].leftPx + legends[0].rightPx) / 2, 342, 1},
      {"the top pixel row of F5 HELP", legends[3].leftPx + 10, 335, 5},
      {"the bottom pixel row of F10 QUIT", legends[6].rightPx, 349, 10},
      {"one cell left of F8 SOLVE's F", legends[4].leftPx - 8, 340, 8},
      {"one cell right of F9 N E W", legends[5].rightPx + 8, 340, 9},
      {"nine pixels right of F1 START", legends[0].rightPx + 9, 340, 0},
      {"between F3 REVIEW and F5 HELP", (legends[2].rightPx + legends[3].leftPx) / 2, 340, 0},
      {"the left end of the row", 0, 340, 0},
      {"just above the row's images", (legends[0].leftPx + legends[0].rightPx) / 2, 334, 0},
      {"the ball row", 52, 300, 0},
      {"below the screen", legends[0].leftPx, 350, 0},
      {"left of the screen", -1, 340, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_EQ(keyBarKeyAt(screen, c.xPx, c.yPx), c.key);
  }
}

}  // namespace
