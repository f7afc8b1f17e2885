// The finished start-up screen: the moment the title loop first waits, before its first letter.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "goldenImage.h"
#include "harness.h"
#include "program/shell/routines.h"

namespace {

// Brings a fresh program to its first pause and checks what is then on the screen, from the whole
// picture down to single pixels, text cells and colours, and the game state behind it. The golden
// tests catch any difference, while the detailed ones tell which part of the drawing is wrong.
// They read through the fixture's settled harness and press no keys. The command-key test stands
// outside the fixture and builds a new Harness for each key, because a command changes the screen
// and the state.
class StartUpScreen : public ::testing::Test {
 protected:
  void SetUp() override { harness->settle(); }
  // Pixels are counted from 0, while the text rows and columns of cell() are counted from 1.
  int pixel(int x, int y) const { return harness->program.display.pixel(x, y); }
  TextCell cell(int row, int column) const { return harness->program.display.cell(row, column); }

  // GoogleTest builds a new fixture object for each test, so every test starts with its own
  // program, created before SetUp runs.
  std::unique_ptr<Harness> harness = std::make_unique<Harness>();
};

TEST_F(StartUpScreen, MatchesTheGoldenScreenPixelForPixel) {
  // The picture is only comparable at this moment, so a program that stopped in any other kind of
  // wait ends the test here.
  ASSERT_EQ(harness->waiting(), Engine::Waiting::Pause);
  EXPECT_TRUE(matchesGoldenImage(harness->program.display.framebuffer(), "shell/startUpScreen"));
}

TEST_F(StartUpScreen, TextGridMatchesTheGoldenText) {
  std::ifstream golden(std::string(TEST_DATA_DIR) + "/shell/startUpScreen.txt");
  ASSERT_TRUE(golden) << "tests/data/shell/startUpScreen.txt is missing";
  std::string line;
  for (int row = 1; row <= textRows; ++row) {
    // Stops at the first missing row; going on would compare the remaining rows with a stale or
    // empty line.
    ASSERT_TRUE(std::getline(golden, line)) << "the golden text ends before row " << row;
    EXPECT_EQ(harness->row(row), line) << "row " << row;
  }
}

// Each label is read by comparing the screen with the glyphs that the display writes for the
// same text in the same colour. Glyph rows 2..11 are compared: rows 0 and 1 were not captured
// for every label, row 12 carries the label's bottom edge.
TEST_F(StartUpScreen, KeyBarReadsTheSevenLabelsInTheirColours) {
  // A run of glyphs and the x of its first pixel column. The cap and the rest are compared apart
  // because they need not lie on one 8-pixel grid: the "F" of F1 covers x 13 to 20, and "1 START"
  // begins at 22, not 21.
  struct Piece {
    const char* text;
    int xPx;
  };
  struct Case {
    const char* label;
    int colour;
    Piece cap;  // the separate "F" cap; text "" for the help label, which carries its own
    Piece text;
  };
  const Case cases[] = {
      {"F1 START", 14, {"F", 13}, {"1 START", 22}},   {"F2 WEIGH", 7, {"F", 103}, {"2 WEIGH", 111}},
      {"F3 REVIEW", 13, {"F", 192}, {"3 REVIEW", 201}}, {"F5 HELP", 3, {"", 0}, {"F5 HELP ", 293}},
      {"F8 SOLVE", 2, {"F", 384}, {"8 SOLVE", 393}},   {"F9 N E W", 4, {"F", 471}, {"9 N E W", 480}},
      {"F10 QUIT", 9, {"F", 556}, {"10 QUIT", 565}},
  };
  // Writes the text at the top left of an empty display, so that its pixel (0, 0) corresponds to
  // (xPx, 335) on the screen. For "1 START" the width is 7 * 8 = 56, so x 22 to 77 and y 337 to
  // 346 are compared. Background pixels count as well: a stray dot between the letters is a
  // mismatch.
  auto glyphsMatch = [&](const Piece& piece, int colour) {
    auto reference = std::make_unique<Display>();
    reference->setTextColour(static_cast<float>(colour));
    reference->moveCursor(1, 1);
    reference->writeText(piece.text);
    const int widthPx = 8 * static_cast<int>(std::string(piece.text).size());
    for (int y = 2; y <= 11; ++y) {
      for (int x = 0; x < widthPx; ++x) {
        if (pixel(piece.xPx + x, 335 + y) != reference->pixel(x, y)) return false;
      }
    }
    return true;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // An empty text has a width of 0 and would match without comparing a single pixel.
    if (*c.cap.text) {
      EXPECT_TRUE(glyphsMatch(c.cap, c.colour)) << "the F cap";
    }
    EXPECT_TRUE(glyphsMatch(c.text, c.colour)) << "the label text";
  }
}

TEST_F(StartUpScreen, EveryLabelHasSidesAndABottomEdgeButIsOpenAtTheTop) {
  struct Case {
    const char* label;
    int leftPx, rightPx, topPx, colour;
  };
  // The sides of the F9 label are checked from y 337, one row lower than those of the others. All
  // labels share the bottom edge at y 347.
  const Case cases[] = {
      {"F1 START", 6, 84, 336, 14},  {"F2 WEIGH", 95, 173, 336, 7}, {"F3 REVIEW", 185, 272, 336, 13},
      {"F5 HELP", 285, 361, 336, 3}, {"F8 SOLVE", 373, 454, 336, 2}, {"F9 N E W", 464, 543, 337, 4},
      {"F10 QUIT", 551, 626, 336, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (int y = c.topPx; y <= 347; ++y) {
      EXPECT_EQ(pixel(c.leftPx, y), c.colour) << "left side, y " << y;
      EXPECT_EQ(pixel(c.rightPx, y), c.colour) << "right side, y " << y;
    }
    // Both ends are included, so the bottom corners must be closed.
    for (int x = c.leftPx; x <= c.rightPx; ++x) EXPECT_EQ(pixel(x, 347), c.colour) << "bottom edge, x " << x;
  }
  // Above the labels runs the frame's red bottom edge, untouched by the XOR of their blank top rows.
  for (int x = 0; x <= 637; ++x) ASSERT_EQ(pixel(x, 335), 4) << "x " << x;
  // The frame's last column is 637; black here shows that the red line ends with it.
  EXPECT_EQ(pixel(638, 335), 0);
}

TEST_F(StartUpScreen, BorderFrameHasEightNestedRectanglesTheOutermostRedAndFourDiagonals) {
  struct Case {
    const char* what;
    int x, y, colour;
  };
  // Each rectangle lies 4 pixels further in horizontally and 2 vertically than the one around it.
  // The innermost is 7 steps in: left 7 * 4 = 28, top 7 * 2 = 14, right 637 - 28 = 609, bottom 335
  // - 14 = 321. The diagonals fall 1 pixel for every 2 across, so (14, 7) lies in the gap between
  // the fourth and fifth rectangles, where only a diagonal can give colour. At (28, 14) colour 9
  // replaces the innermost rectangle's 15.
  const Case cases[] = {
      {"outermost, left", 0, 175, 4},   {"outermost, top", 320, 0, 4},     {"outermost, right", 637, 175, 4},
      {"second, left", 4, 175, 3},      {"third, left", 8, 175, 5},         {"fourth, left", 12, 175, 7},
      {"fifth, left", 16, 175, 9},      {"sixth, left", 20, 175, 10},       {"seventh, left", 24, 175, 13},
      {"innermost, left", 28, 175, 15}, {"innermost, right", 609, 175, 15}, {"innermost, top", 320, 14, 15},
      {"innermost, bottom", 320, 321, 15}, {"second, bottom", 320, 333, 3}, {"gap", 2, 175, 0},
      {"gap", 6, 175, 0},               {"right of the frame", 638, 175, 0}, {"corner", 0, 0, 4},
      {"corner", 637, 335, 4},          {"top-left diagonal", 14, 7, 9},    {"top-right diagonal", 623, 7, 9},
      {"bottom-left diagonal", 14, 328, 9}, {"bottom-right diagonal", 623, 328, 9},
      {"diagonal over the innermost corner", 28, 14, 9}, {"diagonal over the innermost corner", 609, 321, 9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pixel(c.x, c.y), c.colour) << c.what << " at (" << c.x << "," << c.y << ")";
  }
}

TEST_F(StartUpScreen, TitleStandsInLightRedInsideFiveNestedRectangles) {
  const std::string title = "T   R   A   V   O     K   I   P     N   E   S   A";
  // Index 14 of the string is column 15. The title is 49 characters long and so ends in column 63,
  // the last one checked for colour below.
  EXPECT_EQ(harness->row(4).substr(14, title.size()), title);
  // The blanks between the letters are checked too, as every cell keeps a colour of its own.
  for (int column = 15; column <= 63; ++column) EXPECT_EQ(cell(4, column).colour, 12) << "column " << column;
  // Here k counts from the innermost rectangle outwards, growing by 2 pixels at each side but 1 at
  // top and bottom. For k = 4 the edges are at x 92 and 528 and y 36 and 60, in colour 9.
  for (int k = 0; k <= 4; ++k) {
    EXPECT_EQ(pixel(100 - 2 * k, 48), 5 + k) << "left edge of rectangle " << k;
    EXPECT_EQ(pixel(520 + 2 * k, 48), 5 + k) << "right edge of rectangle " << k;
    EXPECT_EQ(pixel(300, 40 - k), 5 + k) << "top edge of rectangle " << k;
    EXPECT_EQ(pixel(300, 56 + k), 5 + k) << "bottom edge of rectangle " << k;
  }
}

TEST_F(StartUpScreen, BallRingsAreFilledInTheirColoursExceptGWhichStaysBlack) {
  // The colours follow k + 2, but for G: k = 6 would give 8, the colour of the box around the
  // balls, and 0 stands there instead.
  const int ringColours[12] = {2, 3, 4, 5, 6, 7, 0, 9, 10, 11, 12, 13};
  for (int k = 0; k < 12; ++k) {
    const char letter = static_cast<char>('A' + k);
    SCOPED_TRACE(std::string("ball ") + letter);
    // Letters are 6 columns or 48 pixels apart. Ball A's column 7 covers x 48 to 55, which puts
    // the centre at x 52, the base of the pixel positions below; ball L, k = 11, is in column 73
    // with its centre at x 580.
    EXPECT_EQ(cell(22, 7 + 6 * k).character, letter);
    EXPECT_EQ(cell(22, 7 + 6 * k).colour, 11);
    EXPECT_EQ(pixel(48 * k + 52, 310), ringColours[k]) << "ring below the centre";
    EXPECT_EQ(pixel(48 * k + 52 - 15, 300), ringColours[k]) << "ring left of the centre";
    EXPECT_EQ(pixel(48 * k + 52 + 20, 300), 11) << "outer circle";
  }
  // Between the balls: A's outer circle reaches x 72 and B's centre is at x 100.
  EXPECT_EQ(pixel(75, 285), 8) << "the box's dark-grey inside";
  EXPECT_EQ(pixel(29, 300), 11) << "the box's left edge";
  EXPECT_EQ(pixel(320, 280), 11) << "the box's top edge";
}

TEST_F(StartUpScreen, IntroductionTextHasItsRowsAndItsColouredWords) {
  struct Row {
    int row;
    int column;
    const char* text;
  };
  const Row rows[] = {
      {7, 10, "There are 12 pool balls and a balance scale in this logic game."},
      {8, 8, "One of the balls is either heavier or lighter than the rest. The"},
      {9, 8, "Object of the game is to determine which ball is different and if"},
      {10, 8, "it is heavier or lighter in the least number of weighings."},
      {11, 10, "This is not a guessing game. The answer is not important just the"},
      {12, 8, "method of obtaining the answer. Each weight and the next step is"},
      {13, 8, "kept and if you are logical the answer can be easily determined."},
      {14, 10, "Push F1 to start. F2 to load scale for a weighing. F8 to enter"},
      {15, 8, "solution. F9 starts a new game and F10 returns to the system."},
      {16, 10, "Each weighing is recorded at the bottom for future reference and"},
      {17, 8, "10 games are saved for review F3. This is so someone can determine"},
      {18, 8, "the players logic."},
  };
  for (const Row& r : rows) {
    // Text in column 10 has nine blanks before it, so the comparison checks the position as well
    // as the words.
    const std::string expected = std::string(static_cast<std::size_t>(r.column - 1), ' ') + r.text;
    const std::string actual = harness->row(r.row);
    // Cuts the trailing blanks. On a blank row find_last_not_of gives npos, and npos + 1 wraps to
    // 0, so the result is an empty string and not an exception.
    EXPECT_EQ(actual.substr(0, actual.find_last_not_of(' ') + 1), expected) << "row " << r.row;
  }
  struct Word {
    int row;
    const char* word;
    int colour;
  };
  // Only the colour of the first character is checked. Entries such as "to enter" and ". This"
  // therefore show that the text colour returns to 15 right after a coloured key name.
  const Word words[] = {
      {7, "There", 15}, {8, "heavier", 9}, {8, "or", 15},   {8, "lighter", 9}, {8, "The", 15},
      {11, "This", 9},  {11, "game.", 9},  {11, "The", 15}, {14, "F1", 14},    {14, "F2", 7},
      {14, "F8", 2},    {14, "to enter", 15}, {15, "F9", 4}, {15, "F10", 3},   {17, "F3", 13},
      {17, ". This", 15}, {18, "logic", 15},
  };
  for (const Word& w : words) {
    const std::size_t at = harness->row(w.row).find(w.word, w.row == 8 && std::string(w.word) == "The" ? 40 : 0);
    ASSERT_NE(at, std::string::npos) << w.word;
    // find counts from 0 and columns from 1: "There" is found at 9 and stands in column 10.
    EXPECT_EQ(cell(w.row, static_cast<int>(at) + 1).colour, w.colour) << "'" << w.word << "' on row " << w.row;
  }
}

// Each command key pressed on the finished start-up screen starts its own command at once. (F4,
// F6 and F7 stay ordinary keys: tests/shell/titleLoopTests.cpp and commandKeyTests.cpp.)
TEST(StartUpScreenKeys, EachOfTheSevenCommandKeysStartsItsCommand) {
  struct Case {
    int key;
    const char* command;
    Engine::Waiting waits;      // what the program waits for once the command has begun
    int row;                    // a text row that shows the command, or 0
    const char* rowText;        // ... and what it holds there
    bool (*shows)(const Harness&);  // anything else the command makes happen, or null
  };
  // Commands that put up a text of their own are known by that row; the others by a change in the
  // program, such as the game number going from 1 to 2 for F9. The lambdas capture nothing, which
  // lets them convert to the plain function pointer `shows`.
  const Case cases[] = {
      {1, "START: the scale rocks, a weighing armed", Engine::Waiting::Pause, 0, "",
       [](const Harness& h) { return beamsOnScreen(h) == "level" && h.program.state.weighArmed == 1; }},
      {2, "WEIGH with no weighing armed: a key wait", Engine::Waiting::Key, 0, "",
       [](const Harness& h) { return h.depth() == 1; }},
      {3, "REVIEW", Engine::Waiting::Line, 18, "Review which game ?", nullptr},
      {5, "HELP", Engine::Waiting::Key, 3, "H     E     L     P", nullptr},
      {8, "SOLVE", Engine::Waiting::Line, 23, "Which ball ?", nullptr},
      {9, "NEW", Engine::Waiting::Pause, 0, "", [](const Harness& h) { return h.program.state.gameNo == 2; }},
      {10, "QUIT", Engine::Waiting::Nothing, 0, "", [](const Harness& h) { return h.ended(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("F" + std::to_string(c.key) + " " + c.command);
    // A new program for every key: after QUIT or an open prompt the next key would not meet the
    // start-up screen.
    Harness h;
    h.settle();
    h.pressF(c.key);
    h.settle();
    EXPECT_EQ(h.waiting(), c.waits);
    // Text rows start at 1, so 0 is free to mean that no row is checked.
    if (c.row != 0) {
      EXPECT_NE(h.row(c.row).find(c.rowText), std::string::npos) << h.row(c.row);
    }
    if (c.shows) {
      EXPECT_TRUE(c.shows(h));
    }
  }
}

TEST_F(StartUpScreen, StartUpLeavesGameOneWithNothingPending) {
  const GameState& state = harness->program.state;
  EXPECT_EQ(state.gameNo, 1);
  EXPECT_EQ(state.weighNo, 0);
  // No handler is left in progress; the F2 case above shows a depth of 1 while its command waits
  // for a key.
  EXPECT_EQ(harness->depth(), 0u);
  // The frame's colours kept in the state are those its rectangles show, the second to the
  // innermost (the outermost was turned red afterwards).
  for (int k = 1; k < 8; ++k) {
    // The colours are read from every second entry: rectangle 2 (k = 1) is at x 4 with entry 2,
    // and the innermost (k = 7) at x 28 with entry 14.
    EXPECT_EQ(pixel(4 * k, 175), state.frameColours[static_cast<std::size_t>(2 * k)]) << "rectangle " << k + 1;
  }
  EXPECT_EQ(state.logoImage.widthPx, 61);
  EXPECT_EQ(state.logoImage.heightPx, 13);
  EXPECT_EQ(state.keyLabelImage[4].heightPx, 11) << "the F9 label is captured from two rows lower";
}

}  // namespace
