// The named colours stand for the screen's colour indices of their names, and colourAfter goes
// round from white to black.
#include <gtest/gtest.h>

#include "display/screenColours.h"

namespace {

// Checks the Colour names against the screen's palette, and the counting of colourAfter.
// colourNumber turns a name into its index in screenColours, so a name moved to another number
// would find the wrong RGB value.
TEST(NamedColours, EachNameIsTheScreenColourOfThatName) {
  struct Case {
    Colour colour;
    std::uint32_t rgb;
  };
  const Case cases[] = {
      {Colour::Black, 0x000000},     {Colour::Blue, 0x0000AA},         {Colour::Green, 0x00AA00},
      {Colour::Cyan, 0x00AAAA},      {Colour::Red, 0xAA0000},          {Colour::Magenta, 0xAA00AA},
      {Colour::Brown, 0xAA5500},     {Colour::LightGrey, 0xAAAAAA},    {Colour::DarkGrey, 0x555555},
      {Colour::LightBlue, 0x5555FF}, {Colour::LightGreen, 0x55FF55},   {Colour::LightCyan, 0x55FFFF},
      {Colour::LightRed, 0xFF5555},  {Colour::LightMagenta, 0xFF55FF}, {Colour::Yellow, 0xFFFF55},
      {Colour::White, 0xFFFFFF},
  };
  // Stops the test when the table and the palette differ in length, so that a colour added to the
  // palette cannot go unchecked.
  ASSERT_EQ(std::size(cases), screenColours.size());
  for (const Case& c : cases) {
    EXPECT_EQ(screenColours.at(static_cast<std::size_t>(colourNumber(c.colour))), c.rgb)
        << "colour " << colourNumber(c.colour);
  }
}

TEST(NamedColours, ColourAfterCountsOnAndGoesRoundFromWhiteToBlack) {
  struct Case {
    Colour first;
    int steps;
    Colour expected;
  };
  // Counted from Black as 0, Green is 2 and 2 + 11 = 13 is LightMagenta. The step of -1 needs
  // care: in C++ -1 % 16 is -1, not 15.
  const Case cases[] = {
      {Colour::Magenta, 0, Colour::Magenta},   {Colour::Magenta, 4, Colour::LightBlue},
      {Colour::Green, 11, Colour::LightMagenta}, {Colour::Yellow, 1, Colour::White},
      {Colour::White, 1, Colour::Black},       {Colour::Black, -1, Colour::White},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(colourAfter(c.first, c.steps), c.expected) << colourNumber(c.first) << " + " << c.steps;
  }
}

}  // namespace
