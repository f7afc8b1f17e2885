#pragma once
// A game played by the book: NEW, then three weighings of the classic method (each START, WEIGH
// and the entry), their outcomes read off the scale on the screen, then SOLVE with the ball and
// weight they leave, and the verdict read off the record panel.

#include <random>
#include <string>

#include "harness.h"

struct BookGame {
  // Empty when the game went as it must; else what went wrong ("verdict Wrong", "no count
  // prompt after F2", ...).
  std::string fault;
  // What the weighings left, as "KH".
  std::string deduced;
};

// Plays one game from wherever the program is (F9 first unless `first`), the odd ball and its
// weight drawn from `random`. Checks that F9 started a new game.
BookGame playByTheBook(Harness& h, std::mt19937& random, bool first);
