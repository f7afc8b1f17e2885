#pragma once
// Drives the real program on the headless backend like a player: run until it waits, press keys,
// type lines, let pauses pass, then read the text grid, pixels, GameState and the pending stack.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headlessBackend.h"
#include "program/shell/program.h"

class Harness {
 public:
  // Makes a program; boots it (start-up as the running routine) unless told not to.
  explicit Harness(bool boot = true);

  // Runs until the program blocks; gives why. Virtual time does not move.
  Engine::Blocked settle();
  // Runs, letting every pause pass in virtual time, until the program waits for a key or a line
  // (or has ended). False if it was still pausing after `maxPauses` pauses.
  bool runUntilInput(int maxPauses = 100000);
  // Lets `pauses` pauses pass, then runs until the program blocks on the next one. False if it
  // waited for input or ended before that.
  bool runPauses(int pauses);
  // Lets `us` microseconds of virtual time pass while the program runs.
  void advanceUs(std::uint64_t us);

  // Scripts the random draws of the next puzzles, one answer each ("CH": ball C, heavier).
  void scriptAnswers(std::initializer_list<std::string_view> answers);

  void press(KeyPress key) { program.display.pressKey(key); }
  void pressF(int n) { press(KeyPress::functionKey(n)); }
  // Each character as a typed key; "\r" is Enter.
  void type(const std::string& text);
  // Types the line and Enter, then runs until the program waits again.
  void answer(const std::string& line);

  std::string row(int r) const { return program.display.rowText(r); }
  std::size_t depth() const { return program.engine.pendingDepth(); }
  Engine::Waiting waiting() const { return program.engine.waiting(); }
  bool ended() const { return program.engine.finished(); }

  Program program;
  HeadlessBackend backend;
  Engine::Blocked last{};
};

// The two random draws that make F1 draw `answer`, a ball's letter and "H" or "L" ("CH"): the
// middle of the ball's share of [0, 1), then a weight draw above or below one half.
std::vector<float> drawsFor(std::string_view answer);

// The beams of the scale pictures now on screen, in the order level, left-down, right-down,
// joined by "+" ("" when none): each is recognised by two pixels of its beam in colour 12.
std::string beamsOnScreen(const Harness& h);

// True when every pixel of text row `row`, columns first..last, is colour 0 (nothing shows there).
bool cellsBlank(const Harness& h, int row, int first, int last);
