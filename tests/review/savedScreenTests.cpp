// The compact copy of a screen that the help screen keeps: put back exactly, and small.
#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>
#include <memory>

#include "program/review/savedScreen.h"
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
  EXPECT_TRUE(sameScreen(*saved.expand(), *screen));
}

TEST(SavedScreen, MostlyBlankScreenTakesLittleRoom) {
  auto screen = std::make_unique<ScreenSnapshot>();
  for (int x = 0; x < screenWidthPx; ++x) screen->pixels[static_cast<std::size_t>(100 * screenWidthPx + x)] = 11;
  const SavedScreen saved(*screen);
  EXPECT_LT(saved.pixelBytes(), screen->pixels.size() / 50);
  EXPECT_TRUE(sameScreen(*saved.expand(), *screen));
}

TEST(SavedScreen, IsSavedFromTheDisplayAndPutBackOnItExactly) {
  auto display = std::make_unique<Display>();
  display->setTextColour(12);
  display->moveCursor(20, 30);
  display->writeText("saved");
  display->drawCircle(300, 100, 40, 9);
  display->runDrawString("bm10,10 ta30 r40");
  const auto before = std::make_unique<ScreenSnapshot>(display->snapshot());
  const SavedScreen saved(*display);
  display->clearScreen();
  display->writeLine("something else");
  saved.restoreInto(*display);
  EXPECT_TRUE(sameScreen(display->snapshot(), *before));
}

// The screens saved into frames are listed in the order they were saved, for as long as the
// frames hold them; two lists are alike when they hold the same screens in that order.
TEST(SavedScreen, ListedScreensStayListedInTheOrderSavedUntilTheirFramesGo) {
  auto display = std::make_unique<Display>();
  SavedScreens mine;
  SavedScreens other;
  auto first = std::make_unique<ListedScreen>(mine);
  EXPECT_TRUE(mine.entries().empty()) << "listed only once saved";
  display->writeText("first");
  first->save(*display);
  ListedScreen second(mine);
  display->writeText(" second");
  second.save(*display);
  ASSERT_EQ(mine.entries().size(), 2u);
  EXPECT_LT(mine.entries()[0].serial, mine.entries()[1].serial);

  ListedScreen otherSecond(other);  // the same screens saved the other way round
  otherSecond.save(*display);
  EXPECT_FALSE(mine == other);
  auto otherFirst = std::make_unique<ListedScreen>(other);
  display->clearScreen();
  display->writeText("first");
  otherFirst->save(*display);
  EXPECT_FALSE(mine == other) << "the order differs";

  first.reset();
  ASSERT_EQ(mine.entries().size(), 1u) << "gone with its frame";
  otherFirst.reset();
  EXPECT_TRUE(mine == other);
  display->writeText("!");
  second.save(*display);  // saved again: listed once, where it was
  EXPECT_EQ(mine.entries().size(), 1u);
  EXPECT_FALSE(mine == other);
}

// A help screen called on itself saves the same help page each time: up to the stack's room of
// 1000 calls. Saved screens identical to the one saved last keep one copy between them.
TEST(SavedScreen, TheSameScreenSavedAgainSharesTheCopySavedLast) {
  auto display = std::make_unique<Display>();
  display->writeText("the help page");
  const SavedScreen first(*display);
  const SavedScreen again(*display);
  EXPECT_TRUE(again.sharesCopyWith(first));

  const int row = display->cursorRow();
  const int column = display->cursorColumn();
  display->moveCursor(3, 3);  // only the cursor differs
  const SavedScreen moved(*display);
  EXPECT_FALSE(moved.sharesCopyWith(again));
  display->moveCursor(static_cast<float>(row), static_cast<float>(column));
  const SavedScreen back(*display);
  EXPECT_TRUE(sameScreen(*back.expand(), *first.expand()));
  EXPECT_FALSE(back.sharesCopyWith(first)) << "shared with the copy saved last only";
  EXPECT_FALSE(SavedScreen().sharesCopyWith(SavedScreen()));

  const auto before = std::make_unique<ScreenSnapshot>(display->snapshot());
  display->clearScreen();
  back.restoreInto(*display);
  EXPECT_TRUE(sameScreen(display->snapshot(), *before));
}

// Runs `work` on a thread of its own whose native stack has `bytes` of room.
void runWithStackOf(std::size_t bytes, std::function<void()> work) {
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
  pthread_t thread;
  auto run = [](void* job) -> void* {
    (*static_cast<std::function<void()>*>(job))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

// The help screen saves and puts back the whole screen (about 228 KB as pixels and cells) without
// a copy of it on the native stack: shown and left again on a stack of half a framebuffer.
TEST(SavedScreen, TheHelpScreenNeedsNoScreenOnTheNativeStack) {
  auto game = std::make_unique<StartedGame>();
  Harness& h = game->h;
  const auto before = std::make_unique<ScreenSnapshot>(h.program.display.snapshot());
  runWithStackOf(sizeof(Framebuffer) / 2, [&h] {
    h.pressF(5);
    h.settle();
    h.type("q");
    h.settle();
  });
  EXPECT_EQ(h.program.state.helpKey, "q");
  EXPECT_TRUE(sameScreen(h.program.display.snapshot(), *before));
}

}  // namespace
