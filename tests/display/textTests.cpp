// Text cells, the cursor, line ends, scrolling, tabs, numbers and the font.
#include <gtest/gtest.h>

#include <memory>

#include "display/display.h"
#include "display/font.h"

namespace {

class Text : public ::testing::Test {
 protected:
  std::string rowStart(int row, std::size_t length) const { return display->rowText(row).substr(0, length); }
  std::unique_ptr<Display> display = std::make_unique<Display>();
};

TEST_F(Text, ACharacterFillsItsCellWithGlyphAndBlack) {
  display->fillBox(0, 0, 100, 50, 4);
  display->moveCursor(2, 3);
  display->setTextColour(14);
  display->writeText("A");
  const std::uint8_t* rows = glyphRows('A');
  for (int y = 0; y < cellHeightPx; ++y) {
    for (int x = 0; x < cellWidthPx; ++x) {
      const std::uint8_t expected = ((rows[y] >> (7 - x)) & 1) ? 14 : 0;
      EXPECT_EQ(display->pixel(16 + x, 14 + y), expected) << x << "," << y;
    }
  }
  EXPECT_EQ(display->cell(2, 3), (TextCell{'A', 14}));
  EXPECT_EQ(display->pixel(24, 14), 4);  // the next cell is untouched
  EXPECT_EQ(display->cursorColumn(), 4);
}

TEST_F(Text, GraphicsOverTextLeaveTheCellsAlone) {
  display->writeText("Hi");
  display->fillBox(0, 0, 639, 349, 2);
  EXPECT_EQ(rowStart(1, 2), "Hi");
}

TEST_F(Text, PastColumnEightyTheTextGoesOnAtTheNextRow) {
  display->moveCursor(3, 79);
  display->writeText("ab");
  EXPECT_EQ(display->cursorRow(), 3);
  EXPECT_EQ(display->cursorColumn(), 81);  // waiting at the end of the row
  display->writeText("c");
  EXPECT_EQ(display->cell(3, 79).character, 'a');
  EXPECT_EQ(display->cell(3, 80).character, 'b');
  EXPECT_EQ(display->cell(4, 1).character, 'c');
  EXPECT_EQ(display->cursorColumn(), 2);
}

TEST_F(Text, AFullRowThenALineEndAdvancesOneRow) {
  display->writeLine(std::string(80, 'x'));
  EXPECT_EQ(display->cursorRow(), 2);
  EXPECT_EQ(display->cursorColumn(), 1);
}

TEST_F(Text, WriteLineOnRowTwentyFourScrollsTheTextAreaWithItsGraphics) {
  display->writeText("first");
  display->moveCursor(2, 1);
  display->writeText("second");
  display->setPixel(300, 20, 5);   // row 2
  display->setPixel(300, 340, 6);  // row 25
  display->moveCursor(25, 1);
  display->writeText("bar");
  display->moveCursor(24, 1);
  display->writeLine("last");
  EXPECT_EQ(rowStart(1, 6), "second");
  EXPECT_EQ(rowStart(23, 4), "last");
  EXPECT_EQ(display->rowText(24), std::string(80, ' '));
  EXPECT_EQ(rowStart(25, 3), "bar");
  EXPECT_EQ(display->pixel(300, 6), 5);
  EXPECT_EQ(display->pixel(300, 20), 0);
  EXPECT_EQ(display->pixel(300, 340), 6);
  EXPECT_EQ(display->cursorRow(), 24);
  EXPECT_EQ(display->cursorColumn(), 1);
}

TEST_F(Text, WriteLineOnRowTwentyFiveScrollsRowsOneToTwentyFourOnly) {
  display->moveCursor(24, 1);
  display->writeText("above");
  display->moveCursor(25, 1);
  display->writeLine("keys");
  EXPECT_EQ(rowStart(25, 4), "keys");
  EXPECT_EQ(rowStart(23, 5), "above");
  EXPECT_EQ(display->cursorRow(), 24);
}

TEST_F(Text, WriteLineAboveRowTwentyFourDoesNotScroll) {
  display->writeText("stay");
  display->moveCursor(23, 1);
  display->writeLine("x");
  EXPECT_EQ(rowStart(1, 4), "stay");
  EXPECT_EQ(display->cursorRow(), 24);
}

TEST_F(Text, TabToWritesBlanksAndFromBeyondEndsTheLineFirst) {
  struct Case {
    int fromColumn;
    float to;
    int row, column;
  };
  const Case cases[] = {{3, 10, 5, 10}, {10, 10, 5, 10}, {30, 10, 6, 10}, {30, 1, 6, 1}, {5, 10.5f, 5, 10}};
  for (const Case& c : cases) {
    display->clearScreen();
    display->fillBox(0, 0, 639, 100, 7);
    display->moveCursor(5, c.fromColumn);
    display->tabTo(c.to);
    EXPECT_EQ(display->cursorRow(), c.row) << c.fromColumn << " to " << c.to;
    EXPECT_EQ(display->cursorColumn(), c.column) << c.fromColumn << " to " << c.to;
    if (c.column > 1 && (c.fromColumn < c.column || c.row == 6)) {
      EXPECT_EQ(display->pixel((c.column - 1) * 8 - 1, (c.row - 1) * 14), 0) << "blank written";
    }
  }
}

TEST(NumberText, WritesSignPlaceThenDigits) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {{0, " 0"},         {3, " 3"},        {-3, "-3"},          {2.5f, " 2.5"},     {-0.5f, "-.5"},
                        {100, " 100"},     {65, " 65"},      {1234567, " 1234567"}, {1e7f, " 1E+07"}, {1.0f / 3, " .3333333"},
                        {-32768, "-32768"}, {0.25f, " .25"}, {12.75f, " 12.75"}};
  for (const Case& c : cases) EXPECT_EQ(Display::numberText(c.value), c.text) << c.value;
}

TEST_F(Text, WriteNumberAddsOneBlank) {
  display->writeNumber(7);
  display->writeNumber(-2);
  EXPECT_EQ(rowStart(1, 6), " 7 -2 ");
}

TEST_F(Text, ClearScreenBlanksEverythingAndKeepsThePenColour) {
  display->moveCursor(25, 10);
  display->writeText("x");
  display->runDrawString("c6 ta90 r5");
  display->clearScreen();
  EXPECT_EQ(display->rowText(25), std::string(80, ' '));
  EXPECT_EQ(display->cursorRow(), 1);
  EXPECT_EQ(display->cursorColumn(), 1);
  for (const std::uint8_t p : display->framebuffer()) ASSERT_EQ(p, 0);
  EXPECT_EQ(display->drawState().colour, 6);
  EXPECT_FALSE(display->drawState().turned);
}

TEST_F(Text, SnapshotAndRestoreBringBackTheWholeScreen) {
  display->setTextColour(3);
  display->writeText("saved");
  display->runDrawString("bm10,10 c4 r20");
  const ScreenSnapshot saved = display->snapshot();
  display->clearScreen();
  display->setTextColour(9);
  display->writeText("other");
  display->takeChangedRect();
  display->restore(saved);
  EXPECT_EQ(display->takeChangedRect(), wholeScreen);
  EXPECT_TRUE(display->takeChangedRect().empty());
  EXPECT_EQ(rowStart(1, 5), "saved");
  EXPECT_EQ(display->textColour(), 3);
  EXPECT_EQ(display->cursorColumn(), 6);
  EXPECT_EQ(display->drawState(), saved.draw);
  EXPECT_TRUE(display->framebuffer() == saved.pixels);
}

TEST(Font, HasTheConsoleFontsGlyphsForPrintableAscii) {
  for (int c = 33; c <= 126; ++c) {
    const std::uint8_t* rows = glyphRows(static_cast<unsigned char>(c));
    int ink = 0;
    for (int y = 0; y < glyphHeightPx; ++y) ink += __builtin_popcount(rows[y]);
    EXPECT_GT(ink, 0) << char(c);
    EXPECT_EQ(rows[0], 0) << "top row of " << char(c) << " is blank";
  }
  for (int y = 0; y < glyphHeightPx; ++y) EXPECT_EQ(glyphRows(' ')[y], 0);
  // The backslash leans the other way from the slash: its top ink is on the left.
  auto firstInkRow = [](unsigned char c) {
    const std::uint8_t* rows = glyphRows(c);
    int y = 0;
    while (rows[y] == 0) ++y;
    return rows[y];
  };
  EXPECT_GT(firstInkRow('\\'), firstInkRow('/'));
}

}  // namespace
