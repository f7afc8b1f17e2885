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
// waits at a pause or for a key with F3 and F9 armed and neither of them pressed by the player and
// still to act: never while a line is being typed, where a command key acts only after Enter.

#include <optional>
#include <string>
#include <string_view>

#include "engine/afterRun.h"
#include "share/shareCode.h"
#include "program/shell/program.h"

// Opens a shared game from the hook after each run of the program's engine: whenever the program
// waits, the next keys are pressed if it is ready for them, and the engine runs on.
class SharedGameOpening final : public AfterRun {
 public:
  // Opens `game` in `program` (which outlives this) from the next run of its engine on.
  SharedGameOpening(Program& program, SharedGame game)
      : AfterRun(program.engine), program_(program), game_(std::move(game)) {}

  enum class Step { KeysPressed, Waiting, Done };
  // What the hook does: presses the next keys when the program is ready for them (KeysPressed:
  // the engine runs again), or waits (a line is being typed, or the player's own F3 or F9 is
  // still to act).
  Step advance();
  bool done() const { return phase_ == Phase::Done; }
  // Whether the shared game has been stored in the program (as the game before the current one).
  bool stored() const { return phase_ != Phase::MakeRoom; }

  bool ranUntilBlocked(const Engine::Blocked&) override { return advance() == Step::KeysPressed; }

 private:
  enum class Phase { MakeRoom, TypeNumber, Done };
  Program& program_;
  SharedGame game_;
  Phase phase_ = Phase::MakeRoom;
};

// Whether opening a shared game now would end a game of the player's: the current game has a
// record (an answer drawn, a weighing started or a reply).
bool gameInProgress(const Program& program);

// Opens the code in `code` (read as shareCodeInText reads a pasted text) in a program that has
// just booted: makes `opening`, which brings the program to the review of the shared game as its
// engine runs. Gives the sentence that says why when the code is refused (nothing is made, and the
// program starts as usual), nothing when the opening was made.
std::optional<std::string> openSharedGameAtStart(Program& program, std::optional<SharedGameOpening>& opening,
                                                 std::string_view code);
