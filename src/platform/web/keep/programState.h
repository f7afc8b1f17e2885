#pragma once
// What of a program is data, written down and set again: the game state, the screen (pixels, text
// cells, cursor, text colour, pen), the count of step boundaries taken, and what the keyboard and
// its traps stand at. Not the
// suspended routines (runCompaction.h rebuilds those by keys), nor the random generator, which
// goes on from wherever it stands (the kept run notes the draws it took).
//
// Used where a kept run is made shorter: the short log rebuilds the routines, then sets the
// data as the long one left it. Setting it takes only what a program in the same place, reached
// another way, can hold differently: every field of the game state, the whole screen and the
// count of boundaries (which only grows). The
// rest (the captured images, the traps, the key queue, the line being typed) is written so that
// two programs compare alike only when it is the same, and setting refuses a program where it is
// not, for those are made by the routines and must already agree.

#include <optional>
#include <string>
#include <string_view>

#include "program/shell/program.h"

// The program's data as one word of the characters A-Z a-z 0-9 - and _, its screen as it differs
// from `over` (the screen of the program that is to take it: a screen much like it is written
// short; none, a blank one: the whole screen).
std::string writeProgramState(const Program& program, const Screen* over = nullptr);

// Sets the game state and screen of `program` from what writeProgramState wrote over the screen
// `program` shows. False, changing nothing, when the text is damaged or the program differs in
// what is not set (see above).
bool setProgramState(std::string_view text, Program& program);
