#pragma once
// How the review shows what a game's tables hold.

#include <string>

// The last two characters of a mark cell (" \/" shows as "\/"); the whole cell if shorter.
std::string markShown(const std::string& mark);
// A logged pan entry as the review writes it: letters in upper case, everything else as typed.
std::string entryShown(const std::string& entry);
// How many letters each pan of a logged weighing shows: the logged count when it is one a
// completed entry can have (1 to 6), else none (a broken-off entry that kept a refused count).
int lettersShown(int loggedCount);
