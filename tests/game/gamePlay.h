#pragma once
// Plays the game headless the way a player does, and compares screens with golden images.

#include <string>

#include "harness.h"

// From the title loop (or anywhere): F1, then runs into the first pause of the rocking scale,
// with the level picture on screen.
void startRocking(Harness& h);
// F2 during a pause of the rocking scale: runs to the ball-count prompt.
void loadForWeighing(Harness& h);
// Types the count and then one letter per line for each pan, each answered at its prompt.
void enterWeighing(Harness& h, const std::string& count, const std::string& left, const std::string& right);
// The key that ends the wait after the outcome; runs until the program blocks again.
void pressKeyAfterOutcome(Harness& h);

// `length` characters of a text row from `column` (1-based), as last written.
std::string textAt(const Harness& h, int row, int column, int length);
// The ball count and letters of a weighing as one line each; e.g. weigh(h, "ABCD", "EFGH").
void weigh(Harness& h, const std::string& left, const std::string& right);

// The whole screen against tests/data/game/<name>.png (goldenImage.h).
::testing::AssertionResult matchesGolden(const Harness& h, const std::string& name);
