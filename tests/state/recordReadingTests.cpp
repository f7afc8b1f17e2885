// How a game's record reads: the logged cells of a game as the review writes them, and the
// mark that a weighing's cells record.
#include <gtest/gtest.h>

#include <memory>

#include "state/recordReading.h"

namespace {

// Only the marks the outcome writes, one to a weighing, record an outcome.
TEST(RecordReading, AWeighingsMarkCellsRecordOneOutcomeOrNone) {
  struct Case {
    const char* left;
    const char* right;
    RecordedMark mark;
  };
  const Case cases[] = {
      {"", "", RecordedMark::None},
      {" \\/", "", RecordedMark::LeftDown},
      {"", "\\/", RecordedMark::RightDown},
      {"", "--", RecordedMark::Level},
      {" \\/", "\\/", RecordedMark::Unreadable},
      {" \\/", "--", RecordedMark::Unreadable},
      {"\\/", "", RecordedMark::Unreadable},  // the left mark is written with its blank
      {"", " \\/", RecordedMark::Unreadable},
      {"--", "", RecordedMark::Unreadable},
      {"", "x", RecordedMark::Unreadable},
  };
  for (const Case& c : cases) {
    auto state = std::make_unique<GameState>();
    state->gameNo = 1;
    setLeftMarkLog(*state, 1, 7, c.left);
    setRightMarkLog(*state, 1, 7, c.right);
    EXPECT_EQ(recordedMark(*state, 1, 7), c.mark) << "cells \"" << c.left << "\", \"" << c.right << "\"";
  }
}

// The weighings a record holds: every one started, at most seven.
TEST(RecordReading, TheRecordHoldsTheWeighingsStartedUpToSeven) {
  const int cases[][2] = {{0, 0}, {1, 1}, {7, 7}, {8, 7}, {-1, 0}};
  for (const auto& [started, held] : cases) {
    auto state = std::make_unique<GameState>();
    state->gameNo = 1;
    setWeighCount(*state, 1, static_cast<std::int16_t>(started));
    EXPECT_EQ(recordedWeighings(*state, 1), held) << "started " << started;
  }
}

// A pan's entries: as many as the count shows, each in upper case, empty ones kept.
TEST(RecordReading, APansEntriesAreTheCountShownInUpperCase) {
  auto state = std::make_unique<GameState>();
  state->gameNo = 1;
  setBallsLog(*state, 1, 2, 3);
  setLeftLog(*state, 1, 1, 2, "a");
  setLeftLog(*state, 1, 3, 2, "Bc");
  setLeftLog(*state, 1, 4, 2, "D");  // beyond the count
  EXPECT_EQ(entriesShown(*state, leftLogOf, 1, 2), (std::vector<std::string>{"A", "", "BC"}));
  EXPECT_TRUE(entriesShown(*state, rightLogOf, 1, 1).empty());
  setBallsLog(*state, 1, 2, 7);  // a refused count kept by a broken-off entry
  EXPECT_TRUE(entriesShown(*state, leftLogOf, 1, 2).empty());
}

TEST(RecordReading, MarksShowTheirLastTwoCharacters) {
  struct Case {
    const char* cell;
    const char* shown;
  };
  const Case cases[] = {{" \\/", "\\/"}, {"\\/", "\\/"}, {"--", "--"}, {"", ""}, {"x", "x"}};
  for (const Case& c : cases) {
    EXPECT_EQ(markShown(c.cell), c.shown) << "cell \"" << c.cell << "\"";
  }
}

TEST(RecordReading, EntriesShowInUpperCase) {
  struct Case {
    const char* logged;
    const char* shown;
  };
  const Case cases[] = {{"c", "C"}, {"C", "C"}, {"l", "L"}, {"m", "M"}, {"1", "1"}, {"", ""}, {"@", "@"}};
  for (const Case& c : cases) {
    EXPECT_EQ(entryShown(c.logged), c.shown) << "logged \"" << c.logged << "\"";
  }
}

TEST(RecordReading, OnlyCountsAWeighingCanHaveShowLetters) {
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
