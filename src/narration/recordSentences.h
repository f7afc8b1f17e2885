#pragma once
// Sentences read from the record that GameState keeps of every game: one weighing, the answer
// line of a review, and the record panel's weighings.

#include <string>
#include <vector>

#include "state/gameState.h"

// "Weighing 2: A, B, C, D against E, F, G, H. The left side went down." for weighing `weighing`
// of `game`, its letters in upper case as the review shows them; with no outcome sentence when
// the weighing has no mark (its entry was broken off).
std::string weighingSentence(const GameState& state, int game, int weighing);

// Whether weighing `weighing` of `game` has its outcome recorded (one of its marks was written).
bool weighingRecorded(const GameState& state, int game, int weighing);

// "Answer is CH. Player said CH." (or "Player said ZIP." when the player never solved `game`).
std::string answerSentence(const GameState& state, int game);

// The panel's weighings, one sentence each: the finished weighings of the current game, or
// every weighing a review replayed.
std::vector<std::string> recordPanelSentences(const GameState& state);
