#pragma once
// The help page's section on the game on screen: a heading, one row per finished weighing (the
// pans as recorded, the outcome's mark, the answers left after it, the fewest the best weighing
// was sure to leave), the verdict, what is still possible, and a note of the weighings left out.
// Weighings 1 to 4 stand in the left half, 5 to 7 in the right, as in the record panel.

#include <vector>

#include "rules/helpPage.h"

// Appends the section for `game` to `page`, in rows `firstRow` to `lastRow` at the most.
void appendMethodSection(std::vector<HelpPiece>& page, const GameRecord& game, int firstRow, int lastRow);
