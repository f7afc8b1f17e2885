// The drawing command strings: grammar, pen arithmetic and the lines drawn, as a table of cases.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "display/display.h"
#include "display/drawString.h"

// Printed by the checks on failure; found by argument-dependent lookup, so not in the anonymous namespace.
std::ostream& operator<<(std::ostream& out, const PenLine& line) {
  return out << "(" << line.x1 << "," << line.y1 << ")-(" << line.x2 << "," << line.y2 << ") c" << int(line.colour);
}

namespace {

constexpr std::int64_t px(int pixels) { return std::int64_t{pixels} * DrawState::unitsPerPixel; }

struct Case {
  const char* name;
  const char* before;  // run first; its lines are not checked
  const char* commands;
  std::vector<PenLine> lines;
  std::int64_t penX;
  std::int64_t penY;
  int colour;
  int turnDegrees;  // -1: no turn angle
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name << ": \"" << c.commands << "\""; }

// Offsets below were worked out by hand: 256 * (x cos t + y sin t / A, y cos t - x sin t * A),
// rounded to the nearest whole unit.
const Case cases[] = {
    {"left leg: N-prefixed R 90 at 225 degrees draws to (250,231) and leaves the pen", "", "bm314,185 ta225 nr90",
     {{314, 185, 250, 231, 15}}, px(314), px(185), 15, 225},
    {"right beam arm: turned offset (+164.45,-43.72), pen kept in 1/256 pixel", "", "bm314,84 c12ta20 r175",
     {{314, 84, 478, 40, 12}}, px(314) + 42098, px(84) - 11193, 12, 20},
    {"at 90 degrees R 100 goes 73 pixels up", "", "bm320,200 ta90 r100", {{320, 200, 320, 127, 15}}, px(320), px(200) - 18700, 15, 90},
    {"at 90 degrees U 100 goes 137 pixels left", "", "bm320,200 ta90 u100", {{320, 200, 183, 200, 15}}, px(320) - 35046, px(200), 15, 90},
    {"ta225 r120 then l120 comes back exactly", "bm100,100", "ta225 r120 l120",
     {{100, 100, 15, 162, 15}, {15, 162, 100, 100, 15}}, px(100), px(100), 15, 225},
    {"record-panel divider keeps the colour of the string before it", "bm17,259 ta0 c11nd65 r598 nd65 l598", "bm320,263 nd60",
     {{320, 263, 320, 323, 11}}, px(320), px(263), 11, 0},
    {"prefixes and commands run together", "", "bm17,259 c11nd65", {{17, 259, 17, 324, 11}}, px(17), px(259), 11, -1},
    {"turn angle 0 changes no offset", "", "bm10,20 ta0 r300", {{10, 20, 310, 20, 15}}, px(310), px(20), 15, 0},
    {"nr168 draws 168 pixels right and stays", "", "bm100,50 nr168", {{100, 50, 268, 50, 15}}, px(100), px(50), 15, -1},
    {"upper-case C sets the colour", "", "bm0,0 C12 r2", {{0, 0, 2, 0, 12}}, px(2), 0, 12, -1},
    {"lower-case c sets the colour", "", "bm0,0 c12 r2", {{0, 0, 2, 0, 12}}, px(2), 0, 12, -1},
    {"blanks are ignored everywhere", "", " b m 5 , 6 c 2 d 3 ", {{5, 6, 5, 9, 2}}, px(5), px(9), 2, -1},
    {"a semicolon after a number is skipped", "", "bm5,6;c2;d3;", {{5, 6, 5, 9, 2}}, px(5), px(9), 2, -1},
    {"a plus sign is allowed", "", "bm5,6 d+3", {{5, 6, 5, 9, 15}}, px(5), px(9), 15, -1},
    {"a negative turn angle is taken plus 360", "", "ta-20", {}, px(320), px(175), 15, 340},
    {"moves without a number go one pixel", "", "bm10,10 r d l u",
     {{10, 10, 11, 10, 15}, {11, 10, 11, 11, 15}, {11, 11, 10, 11, 15}, {10, 11, 10, 10, 15}}, px(10), px(10), 15, -1},
    {"B moves without drawing, for one move only", "", "bm10,10 br5 d5", {{15, 10, 15, 15, 15}}, px(15), px(15), 15, -1},
    {"N holds the pen for one move only", "", "bm10,10 nr5 r5", {{10, 10, 15, 10, 15}, {10, 10, 15, 10, 15}}, px(15), px(10), 15, -1},
    {"a relative move starts from the centre on a fresh pen", "", "d10", {{320, 175, 320, 185, 15}}, px(320), px(185), 15, -1},
    {"an unknown letter and its digits are skipped", "", "bm10,10 x5 r2", {{10, 10, 12, 10, 15}}, px(12), px(10), 15, -1},
    {"a turn angle beyond 360 is ignored", "", "bm10,10 ta400 r2", {{10, 10, 12, 10, 15}}, px(12), px(10), 15, -1},
    {"an M without its comma does nothing; its B waits for the next move", "", "bm10 r2", {}, px(322), px(175), 15, -1},
    {"a five-digit number voids its command", "", "bm10,10 r12345 d2", {{10, 10, 10, 12, 15}}, px(10), px(12), 15, -1},
    {"a colour beyond 15 is ignored", "", "bm0,0 c16 r1", {{0, 0, 1, 0, 15}}, px(1), 0, 15, -1},
    {"colour 15, the last, is taken", "c3", "bm0,0 c15 r1", {{0, 0, 1, 0, 15}}, px(1), 0, 15, -1},
    {"M with only the y signed moves to the point", "", "bm10,10 m5,+2", {{10, 10, 5, 2, 15}}, px(5), px(2), 15, -1},
    {"M with a sign on x moves relative to the pen", "", "bm10,10 m+5,-2", {{10, 10, 15, 8, 15}}, px(15), px(8), 15, -1},
};

class DrawStringCases : public ::testing::TestWithParam<Case> {};

TEST_P(DrawStringCases, DrawLinesAndLeaveThePenAsWorkedOut) {
  const Case& c = GetParam();
  DrawState state;
  runDrawCommands(c.before, state, [](const PenLine&) {});
  std::vector<PenLine> lines;
  runDrawCommands(c.commands, state, [&](const PenLine& line) { lines.push_back(line); });
  EXPECT_EQ(lines, c.lines);
  EXPECT_EQ(state.penX, c.penX);
  EXPECT_EQ(state.penY, c.penY);
  EXPECT_EQ(state.colour, c.colour);
  EXPECT_EQ(state.turned, c.turnDegrees >= 0);
  if (c.turnDegrees >= 0) {
    EXPECT_EQ(state.turnDegrees, c.turnDegrees);
  }
  EXPECT_FALSE(state.blindNext);
  EXPECT_FALSE(state.stayNext);
}

// On the screen the string's pixels are exactly those of its lines drawn one by one.
TEST_P(DrawStringCases, PlotExactlyTheLinesOnTheScreen) {
  const Case& c = GetParam();
  Display drawn;
  drawn.runDrawString(c.before);
  Display expected = drawn;
  drawn.runDrawString(c.commands);
  for (const PenLine& line : c.lines) expected.drawLine(line.x1, line.y1, line.x2, line.y2, line.colour);
  EXPECT_TRUE(drawn.framebuffer() == expected.framebuffer());
  EXPECT_EQ(drawn.drawState().penX, c.penX);
  EXPECT_EQ(drawn.drawState().penY, c.penY);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, DrawStringCases, ::testing::ValuesIn(cases));

TEST(DrawString, PenPixelRoundsHalvesUpwards) {
  EXPECT_EQ(penPixel(px(10) + 128), 11);
  EXPECT_EQ(penPixel(px(10) + 127), 10);
  EXPECT_EQ(penPixel(-px(10) - 128), -10);
  EXPECT_EQ(penPixel(-px(10) - 129), -11);
}

TEST(DrawString, TurnedOffsetRoundsToTheNearestUnitHalvesToEven) {
  DrawState level;
  EXPECT_EQ(turnedOffset(level, 0.5 / 256, 1.5 / 256), (PenOffset{0, 2}));
  EXPECT_EQ(turnedOffset(level, -2.5 / 256, 3.5 / 256), (PenOffset{-2, 4}));
}

TEST(DrawString, ClearScreenResetsPenAndTurnButKeepsTheColour) {
  Display display;
  display.runDrawString("ta45 c3 bm100,100 r5");
  display.clearScreen();
  display.runDrawString("r10");
  for (int x = 320; x <= 330; ++x) EXPECT_EQ(display.pixel(x, 175), 3) << x;
  EXPECT_EQ(display.pixel(331, 175), 0);
  EXPECT_EQ(display.drawState().penX, px(330));
  EXPECT_FALSE(display.drawState().turned);
}

TEST(DrawString, EveryGraphicsOperationSetsThePenColour) {
  struct Op {
    const char* name;
    void (*apply)(Display&);
  };
  const Op ops[] = {
      {"setPixel", [](Display& d) { d.setPixel(1, 1, 9); }},
      {"drawLine", [](Display& d) { d.drawLine(1, 1, 5, 5, 9); }},
      {"drawBox", [](Display& d) { d.drawBox(1, 1, 5, 5, 9); }},
      {"fillBox", [](Display& d) { d.fillBox(1, 1, 5, 5, 9); }},
      {"drawCircle", [](Display& d) { d.drawCircle(50, 50, 5, 9); }},
      {"floodFill", [](Display& d) { d.floodFill(50, 50, 9, 4); }},
  };
  for (const Op& op : ops) {
    Display display;
    op.apply(display);
    display.runDrawString("bm100,100 r3");
    EXPECT_EQ(display.pixel(103, 100), 9) << op.name;
  }
}

}  // namespace
