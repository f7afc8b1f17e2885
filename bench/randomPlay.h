#pragma once
// Random play for the long runs of the benchmark: a player that presses keys of every kind at
// random moments, and a watch that finds command keys that stay dead.

#include <cstdint>
#include <random>
#include <string>

#include "harness.h"

// Which keys the random player may press.
enum class KeyMix {
  // Everything a keyboard gives: every function key F1..F12 (F10 ends the program), cursor keys,
  // any character below 128, Enter and Backspace, at any moment.
  EveryKind,
  // The command keys but F10, in bursts of up to eight between two boundaries, each only while
  // its trap is armed, with lines and keys only where the program asks for them, so that the
  // program never ends (a key that reaches the title loop would end it).
  CommandKeys,
};

class RandomPlayer {
 public:
  RandomPlayer(unsigned seed, KeyMix mix) : random_(seed), mix_(mix) {}

  // One random action chosen by what the program waits for: a key pressed, a line typed, or
  // time let pass; then the program runs until it blocks.
  void act(Harness& h);

  // Counts since the player was made.
  std::uint64_t commandKeys() const { return commandKeys_; }
  // True once F10 or an ordinary key was pressed since the last call to restartRun: only
  // those can end the program.
  bool mayHaveEnded() const { return mayEnd_; }
  void restartRun() { mayEnd_ = false; }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  std::mt19937& generator() { return random_; }

 private:
  void pressCommandKey(Harness& h);
  KeyPress anyKey();
  std::string line();

  std::mt19937 random_;
  KeyMix mix_;
  std::uint64_t commandKeys_ = 0;
  bool mayEnd_ = false;
};

// Watches the ten traps for a key that was pressed and cannot start: pending while held (its
// handler started earlier and its interruption entry is still buried). Such a key is dead for as
// long as that lasts; a key still so at the end of a run stayed dead for the rest of it.
class DeadKeyWatch {
 public:
  // Looks at the traps once (after each action).
  void look(const Harness& h);
  // The run ends: counts the keys dead at its end whose press waited at least `minActions`
  // actions, and starts afresh for the next run.
  void endRun(int minActions = 1000);

  int deadAtEnd() const { return deadAtEnd_; }
  // The keys found dead at the end of a run, as "F9 F2 ...".
  const std::string& deadKeys() const { return deadKeys_; }
  // The longest wait of a pressed, held key, in actions.
  std::uint64_t longestWait() const { return longestWait_; }

 private:
  std::uint64_t actions_ = 0;
  std::uint64_t waitingSince_[11] = {};
  bool waiting_[11] = {};
  int deadAtEnd_ = 0;
  std::string deadKeys_;
  std::uint64_t longestWait_ = 0;
};
