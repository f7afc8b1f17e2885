#pragma once
// Small scripts that play the game headless the way a player does, and readers of the record
// panel, shared by the review and help tests.

#include <string>

#include "harness.h"

// A program that has run its start-up drawing and idles in the title loop.
struct StartedGame {
  StartedGame();
  Harness h;
};

// From the title loop: F1, F2, the count and every letter (left pan, then right pan), then the
// key after the outcome; ends where play goes on (the title loop, pausing). False if the entry
// did not go as planned (a refused entry, a missing prompt).
bool playWeighing(Harness& h, const std::string& left, const std::string& right);
// F8 with the two replies, then the key after the verdict; ends in the rocking scale.
bool solve(Harness& h, const std::string& ball, const std::string& weight);
// F9, then runs into the new game's title loop.
void newGameByKey(Harness& h);
// F3 and the line typed at the review prompt; ends at the review's closing key wait.
bool startReview(Harness& h, const std::string& line);

// `length` characters of a text row from `column` (1-based), as last written.
std::string textAt(const Harness& h, int row, int column, int length);
// True when every cell of the record panel that a replayed weighing can use shows nothing:
// rows 20..22 of both halves and row 23 of the left half.
bool replayRowsBlank(const Harness& h);

// True when the review changed no pixel outside what it may draw on: its prompt row (18) and
// the two halves of the record panel that it clears.
bool onlyReviewAreasChanged(const Framebuffer& before, const Harness& h);

// True when two screens are the same in everything a snapshot holds.
bool sameScreen(const ScreenSnapshot& a, const ScreenSnapshot& b);

// The first pixel row below the title frame: everything from here down is the same on every
// start-up screen, whatever the title loop has written so far.
inline constexpr int belowTitleFramePx = 61;
// True when both screens have the same pixels from pixel row `firstRowPx` to the bottom.
bool samePixelsFrom(const Harness& a, const Harness& b, int firstRowPx);
