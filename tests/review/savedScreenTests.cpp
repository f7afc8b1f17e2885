// The compact copy of a screen that the help screen keeps: put back exactly, and small.
#include <gtest/gtest.h>

#include <memory>

#include "review/savedScreen.h"
#include "reviewScript.h"

namespace {

TEST(SavedScreen, ExpandsToExactlyTheScreenItSaved) {
  auto screen = std::make_unique<ScreenSnapshot>();
  // Runs of every length around the 255-pixel limit, single pixels, and the last pixel alone.
  std::size_t i = 0;
  for (int length : {1, 254, 255, 256, 511, 1, 1, 3000}) {
    for (int k = 0; k < length; ++k) screen->pixels[i++] = static_cast<std::uint8_t>(length % 16);
  }
  for (; i < screen->pixels.size(); ++i) screen->pixels[i] = static_cast<std::uint8_t>((i / 7) % 16);
  screen->pixels.back() = 15;
  screen->cells[5] = TextCell{'A', 12};
  screen->cursorRow = 23;
  screen->cursorColumn = 60;
  screen->textColour = 9;
  screen->draw.penX = 12345;
  screen->draw.turned = true;
  screen->draw.turnDegrees = 90;

  const SavedScreen saved(*screen);
  EXPECT_TRUE(sameScreen(saved.expand(), *screen));
}

TEST(SavedScreen, MostlyBlankScreenTakesLittleRoom) {
  auto screen = std::make_unique<ScreenSnapshot>();
  for (int x = 0; x < screenWidthPx; ++x) screen->pixels[static_cast<std::size_t>(100 * screenWidthPx + x)] = 11;
  const SavedScreen saved(*screen);
  EXPECT_LT(saved.pixelBytes(), screen->pixels.size() / 50);
  EXPECT_TRUE(sameScreen(saved.expand(), *screen));
}

}  // namespace
