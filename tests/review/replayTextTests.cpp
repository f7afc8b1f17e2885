// How the review turns the logged cells of a game into what it writes.
#include <gtest/gtest.h>

#include "program/review/replayText.h"

namespace {

TEST(ReplayText, MarksShowTheirLastTwoCharacters) {
  struct Case {
    const char* cell;
    const char* shown;
  };
  const Case cases[] = {{" \\/", "\\/"}, {"\\/", "\\/"}, {"--", "--"}, {"", ""}, {"x", "x"}};
  for (const Case& c : cases) {
    EXPECT_EQ(markShown(c.cell), c.shown) << "cell \"" << c.cell << "\"";
  }
}

TEST(ReplayText, EntriesShowInUpperCase) {
  struct Case {
    const char* logged;
    const char* shown;
  };
  const Case cases[] = {{"c", "C"}, {"C", "C"}, {"l", "L"}, {"m", "M"}, {"1", "1"}, {"", ""}, {"@", "@"}};
  for (const Case& c : cases) {
    EXPECT_EQ(entryShown(c.logged), c.shown) << "logged \"" << c.logged << "\"";
  }
}

TEST(ReplayText, OnlyCountsAWeighingCanHaveShowLetters) {
  struct Case {
    int logged;
    int shown;
  };
  const Case cases[] = {{1, 1}, {6, 6}, {3, 3}, {0, 0}, {7, 0}, {-2, 0}, {32767, 0}, {-32768, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(lettersShown(c.logged), c.shown) << "logged " << c.logged;
  }
}

}  // namespace
