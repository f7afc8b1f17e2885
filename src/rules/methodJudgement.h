#pragma once
// How good a player's method was: for each recorded weighing of a game, how many answers (a ball
// and whether it is heavier or lighter; 24 at the start) were still possible after it, how many
// its worst outcome could have left, and the fewest that the best weighing of that moment could
// have been sure to leave. Pure: no screen, no engine, no game state.
//
// Answers are counted by the game's own tilt rule (rules/tiltRule.h), since that is what the
// player saw, with the left pan searched for the odd ball first, then the right pan. For a
// weighing the game lets a player make (as many different balls on each pan) this is what a real
// scale does; the rule looks at the odd ball alone, so it also gives an answer for pans of unequal
// counts or a ball on both, which the record reader never passes on.
//
// The best weighing is searched exactly, over every choice of 1 to 6 balls on each pan (about
// 74,000 of them), but by classes of balls rather than one by one: what a weighing leaves
// depends only on how many balls of each class each pan holds, the classes being what is still
// possible for a ball (heavier or lighter, heavier only, lighter only, neither).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/gameConstants.h"
#include "rules/tiltRule.h"

inline constexpr int possibleAnswersAtStart = 2 * ballCount;

// One answer: ball 0..11 ("A".."L"), heavier or lighter.
struct OddBall {
  int ball = 0;
  bool heavier = true;
  bool operator==(const OddBall&) const = default;
};

// A set of answers; bit 2b is "ball b heavier", bit 2b+1 "ball b lighter".
struct AnswerSet {
  std::uint32_t bits = 0;

  static AnswerSet every() { return {(1u << possibleAnswersAtStart) - 1}; }
  int size() const;
  bool contains(OddBall answer) const;
  void add(OddBall answer);
  // The one answer of a set of exactly one; none otherwise.
  std::optional<OddBall> onlyAnswer() const;
  bool operator==(const AnswerSet&) const = default;
};

// The balls on each pan, bit b for ball b.
struct PanLoad {
  std::uint16_t left = 0;
  std::uint16_t right = 0;
};
// The pans from their letters, "A".."L" in either case; any other character is no ball.
PanLoad pansFromLetters(std::string_view left, std::string_view right);

// Which way the scale goes for this answer, by the game's rule (the left pan searched first).
ScaleOutcome outcomeFor(OddBall answer, PanLoad pans);
// The answers of `possible` that give `outcome` on these pans.
AnswerSet answersAfter(AnswerSet possible, PanLoad pans, ScaleOutcome outcome);
// The most answers of `possible` that any outcome of this weighing leaves.
int worstCase(AnswerSet possible, PanLoad pans);
// The fewest answers that the best weighing (1 to 6 different balls on each pan, as many on
// the one as on the other) is sure to leave of `possible`, whatever the scale does.
int bestGuarantee(AnswerSet possible);
// The fewest weighings that are sure to bring `possible` down to one answer (0 when it holds at
// most one).
int weighingsNeeded(AnswerSet possible);

// A weighing as the game recorded it: its number in the game, the pans' letters, the outcome.
struct RecordedWeighing {
  int number = 0;
  std::string left;
  std::string right;
  ScaleOutcome outcome = ScaleOutcome::Level;
};

struct WeighingJudgement {
  int number = 0;         // the weighing's number in the game
  int answersLeft = 0;    // answers still possible after it
  int worstCase = 0;      // the most answers its outcomes could have left
  int bestGuarantee = 0;  // the fewest the best weighing of that moment was sure to leave
  // True when its worst outcome could leave more than the best weighing would have.
  bool fellShort() const { return worstCase > bestGuarantee; }
};

struct MethodJudgement {
  std::vector<WeighingJudgement> weighings;
  AnswerSet stillPossible = AnswerSet::every();  // after the last weighing
  int weighingsStillNeeded = 0;                  // by the best method, from there on
};

// The weighings of one game as the game recorded them, and the numbers of those left out because
// their entry or outcome was not finished.
struct GameRecord {
  int game = 0;
  std::vector<RecordedWeighing> weighings;
  std::vector<int> unfinished;
};

// Judges the weighings in the order given, starting from all 24 answers.
MethodJudgement judgeMethod(const std::vector<RecordedWeighing>& weighings);
