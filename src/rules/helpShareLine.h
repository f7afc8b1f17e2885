#pragma once
// The help page's line with the share code of a solved game, kept on one row so that it can be
// copied from the screen.

#include <string_view>
#include <vector>

#include "rules/helpPage.h"

// Appends the line of `code` at `row`: "Code of this game: " and the code, or the code alone
// when both do not fit between the frame's sides, or a note that it is too long for one row.
void appendShareLine(std::vector<HelpPiece>& page, std::string_view code, int row);
