#pragma once
// The narrator: what a sighted player reads as it appears, as whole sentences in the game's own
// words, for a screen reader (the page's live region, the window's --narrate).
//
// After each run of the engine it is shown the screen's text (screenText.h), the record that
// GameState keeps and how far the program has come (the engine's Progress), and gives the
// sentences that are new. It says nothing while only a line is being typed (typing takes no
// step, and the echo is the screen reader's own), never says one thing twice for one appearance,
// and leaves out the rocking scale and the colours of the title, which change no text. Prompts
// are read at the places the game writes them, so text left over from an earlier prompt is never
// taken for one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "state/gameState.h"
#include "narration/screenText.h"

struct Narration {
  std::vector<std::string> sentences;  // new since the last observation, in order
  std::vector<std::string> record;     // the record panel's weighings now, one sentence each
  std::vector<std::string> help;       // the help page's lines while it is shown, else none
  std::optional<std::string> typed;    // what has been typed at the prompt whose line is open, if any
  bool asks = false;                   // `sentences` hold a prompt (asked first or again)
};

class Narrator {
 public:
  // Said by the page or the window once the program has ended.
  static constexpr std::string_view endSentence = "The game has ended.";
  // Said before a prompt written again: the entry typed was not taken (the screen says no more).
  static constexpr std::string_view notTaken = "Not taken.";

  // What is new since the last call; never changes the program.
  Narration observe(const ScreenText& screen, const GameState& state, Progress progress);

  // What a prompt asks for.
  enum class Asking { Nothing, Count, Ball, Solving, Weight, Review };

 private:
  void sayPrompt(const ScreenText& screen, std::vector<std::string>& said);
  void sayWeighing(const ScreenText& screen, const GameState& state, std::vector<std::string>& said);
  void sayEndings(const ScreenText& screen, const GameState& state, bool waitsForKey, std::vector<std::string>& said);

  bool observed_ = false;
  std::uint64_t steps_ = 0;
  bool titleSaid_ = false;
  float gameSaid_ = 0;
  int outcomesSaid_ = 0;        // the last weighing of the current game whose outcome was said
  std::string statusSaid_;      // the status line last said ("Game #1. Weigh #2.")
  std::string promptSaid_;      // the prompt last said, while its line is open
  Asking asked_ = Asking::Nothing;  // what the last prompt said asked for
  bool asks_ = false;           // a prompt was said in this observation
  bool helpShown_ = false;
  int redoRow_ = 0;             // the row of the "Redo from start" last said, until a step is taken
};
