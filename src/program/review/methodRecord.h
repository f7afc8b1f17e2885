#pragma once
// The recorded weighings of a game, read from the game's tables the way the review reads them,
// for the help page's judgement of the method. Reads only; nothing is stored.

#include "state/gameState.h"
#include "rules/methodJudgement.h"

// The weighings 1 to 7 of `game` that were finished (a count of 1 to 6, as many different
// letters on each pan, one tilt mark), letters in upper case; the numbers of the others that
// were started, but not the eighth start that goes to solving, in `unfinished`.
GameRecord recordOfGame(const GameState& state, int game);
