#pragma once
// Opening a shared game: the program is brought to the game's review the way a player gets there,
// by keys, so that no routine knows of sharing and the review is the one F3 gives.
//
// The shared game is stored in the ring as the game before the current one. That row must hold
// no game of the player's, so F9 is pressed until it is empty (once at start-up, where the game
// before game 1 has no row; twice in a game that has a record), and every game played stays as
// it was. Then F3 is pressed and, at the review's prompt, the game's number is typed with Enter:
// the review replays the weighings, shows "Answer is" and "Player said", and waits for its key;
// F5 there judges the shared game (the game on screen). Keys are pressed only while the program
// waits at a pause or for a key with F3 and F9 armed: never while a line is being typed, where a
// command key acts only after Enter.

#include <optional>
#include <string>
#include <string_view>

#include "share/shareCode.h"
#include "program/shell/program.h"

class Backend;

class SharedGameOpening {
 public:
  explicit SharedGameOpening(SharedGame game) : game_(std::move(game)) {}

  enum class Step { KeysPressed, Waiting, Done };
  // To be called whenever the engine has blocked: presses the next keys when the program is
  // ready for them (KeysPressed: run the engine again), or waits (a line is being typed).
  Step advance(Program& program);
  bool done() const { return phase_ == Phase::Done; }

 private:
  enum class Phase { MakeRoom, TypeNumber, Done };
  SharedGame game_;
  Phase phase_ = Phase::MakeRoom;
};

// Whether opening a shared game now would end a game of the player's: the current game has a
// record (an answer drawn, a weighing started or a reply).
bool gameInProgress(const Program& program);

// Opens the code in `code` (read as shareCodeInText reads a pasted text) in a program that has just booted: runs its engine on `backend` until the review
// of the shared game waits for its key. Gives the sentence that says why when the code is refused
// (the program is then left to start as usual), nothing when the game was opened.
std::optional<std::string> openSharedGameAtStart(Program& program, Backend& backend, std::string_view code);
