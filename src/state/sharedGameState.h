#pragma once
// A game of the tables as a SharedGame (share/shareCode.h) and back: what a share code
// carries of it, read from its row or written into one. Only the record of the game moves; the
// working values of the weighing being entered (`leftPan`, `rightPan`) are no part of it.

#include <optional>
#include <string>

#include "state/gameState.h"
#include "share/shareCode.h"

// The record of `game`; none when it has no row or no answer (its puzzle was never drawn), or
// holds what a code cannot (marks the game never writes).
std::optional<SharedGame> sharedGameOf(const GameState& s, float game);
// Empties the row of `game` and writes `shared` into it; nothing when the game has no row.
void storeSharedGame(GameState& s, float game, const SharedGame& shared);
// The share code of `game`, when it has one (sharedGameOf).
std::optional<std::string> shareCodeOf(const GameState& s, float game);

// The player has answered solving in `game` (at least one reply is not empty).
bool gameSolved(const GameState& s, float game);
// Anything is recorded in the row of `game`: an answer, a weighing started, a reply.
bool gameRecorded(const GameState& s, float game);
