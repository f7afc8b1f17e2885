#pragma once
// Every routine of the program, by subsystem: the table of contents. Routines call and continue
// into one another through these declarations, so no subsystem includes another's internals.
// A Routine takes part in the pending-call model; a Sequence is a run of steps inlined into the
// routine that awaits it (the pieces of the start-up drawing). The rules they are written by:
// docs/COROUTINES.md; where they sit among the layers: docs/LAYOUT.md.

#include <string>

#include "engine/routine.h"
#include "state/gameState.h"

struct Program;

// --- Program shell (src/program/shell) ---------------------------------------------------------
Routine startUp(Program& program);           // the entry: display mode, gameNo 1, traps off
Routine setUpPoint(Program& program);        // restart point: the start-up drawing from the top
Routine titleRedrawPoint(Program& program);  // restart point: title line and frame, then on
Routine titleLoop(Program& program);         // the idle state: one pass of the title, then again
Routine quitProgram(Program& program);       // F10: ends the program
Routine newGame(Program& program);           // F9, and the end of a review: the NEW steps

// --- Screen furniture (src/program/screen) ------------------------------------------------------
Sequence<> buildKeyCaps(Program& program);        // the seven "F" images
Sequence<> buildKeyLabels(Program& program);      // the seven key-bar labels, captured
Sequence<> captureLogo(Program& program);         // "T K N"
Sequence<> drawBorderFrame(Program& program);     // frameColours, eight rectangles, diagonals
Sequence<> drawTitleLine(Program& program);       // row 4 title and its five-rectangle frame
Sequence<> drawBallRow(Program& program);         // twelve labelled balls
Sequence<> writeIntroduction(Program& program);   // the introduction text
Sequence<> drawBallRowBox(Program& program);      // the box, its fill, the red outer rectangle
Sequence<> putKeyBar(Program& program);           // the seven labels put back with XOR

// --- Scale pictures and animation (src/program/screen) -------------------------------------------
Routine drawLevelScale(Program& program);
Routine drawLeftDownScale(Program& program);
Routine drawRightDownScale(Program& program);
Routine pauseAndClear(Program& program);

// --- Game play (src/program/game) ------------------------------------------------------------------
Routine startPuzzle(Program& program);          // F1
Routine loadScale(Program& program);            // F2
Routine beginWeighing(Program& program);        // status line and the entry of a weighing
Sequence<bool> checkLeftEntry(Program& program);   // true: accepted
Sequence<bool> checkRightEntry(Program& program);  // true: accepted
// True when one of the pan's positions 1..last (taken once) of the current game holds `letter`;
// each position is tested as a step. The entry checks and the tilt rule search the pans with it.
Sequence<bool> panHolds(Program& program, PanReader pan, float last, std::string letter);
Routine showWeighingOutcome(Program& program);
Routine weighingKeyWait(Program& program);
Routine solvePuzzle(Program& program);          // F8
// The number at the start of a typed line (decimal with exponent, "&H" hex, "&"/"&O" octal); 0 if none.
float numberFromText(const std::string& text);

// --- Review and help (src/program/review) --------------------------------------------------------
Routine showReview(Program& program);           // F3
Routine showHelp(Program& program);             // F5
