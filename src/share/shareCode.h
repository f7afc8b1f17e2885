#pragma once
// A stored game as a share code, and back: makeShareCode and readShareCode, pure and exact. A
// code holds the answer, every recorded weighing as the tables keep it (the logged count, each
// pan's entries as typed, the mark) and the two replies to solving as stored. Reading checks
// everything and gives either the whole game or the one reason it was refused, never part of one.
//
// The payload, field by field (widths in bits), before shareText.h writes it out:
//
//   answer         ball 4 (0..11 for A..L), weight 1 (0 H, 1 L)
//   weighings      how many 4 (0..7), whether an eighth start went to solving 1 (only after 7)
//   ball reply     0 and a ball 4 (a reply of one letter A..L), or 1 and a typed line
//   weight reply   0 and a weight 1 (a reply "H" or "L"), or 1 and a typed line
//   each weighing  finished: 0, count 3 (1..6), mark 2 (0 left down, 1 right down, 2 level),
//                  case 2 (0 all upper, 1 all lower, 2 each its own: then a bit a letter, 1 for
//                  lower), and the balls, the left pan's first, as the number of their
//                  arrangement among all rows of as many different balls (8 bits for one a side,
//                  29 for six);
//                  not finished: 1, the logged count 16 (two's complement), and for each pan the
//                  positions typed 3 (0..6, up to the last that holds an entry) and each position's
//                  entry 7 (0 none, 1..95 the characters ' '..'~')
//   typed line     length 8 (0..255), and each character 7 (0..94 for ' '..'~')
//
// Values outside the ranges given are refused. Nothing in the text spells a letter of the game:
// every field is a few bits of one number written in base 58.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/gameConstants.h"
#include "share/shareRefusal.h"

// The mark a weighing left: none while it was not finished.
enum class SharedMark { None, LeftDown, RightDown, Level };

struct SharedWeighing {
  std::int16_t loggedCount = 0;  // the count of balls a side as logged: the last line typed
  // The entries of positions 1..6 as typed ("" where nothing was typed).
  std::array<std::string, maxBallsPerSide> left{};
  std::array<std::string, maxBallsPerSide> right{};
  SharedMark mark = SharedMark::None;
  bool operator==(const SharedWeighing&) const = default;
};

struct SharedGame {
  std::string answer;                     // the ball "A".."L" and "H" or "L", as "CH"
  std::vector<SharedWeighing> weighings;  // weighings 1..n
  bool eighthWentToSolving = false;       // the eighth start of a weighing went to solving
  std::string playerBall;                 // the replies to solving as stored; "" before any
  std::string playerHeavyLight;
  bool operator==(const SharedGame&) const = default;
};

// The code of `game`; none when the game holds what no game can: an answer that is not a ball
// and a weight, more than 7 weighings, an eighth start without seven weighings, a finished
// weighing whose count is not 1..6 or whose positions are not that many different balls, an
// entry of more than one character, or a reply of more than 255 characters or with one that
// cannot be typed.
std::optional<std::string> makeShareCode(const SharedGame& game);

// The game of a code, or why it was refused.
struct ShareReading {
  std::optional<SharedGame> game;
  ShareRefusal refusal = ShareRefusal::NotACode;  // meaningful when there is no game
  BadCharacter badCharacter{};                    // for UnknownCharacter
  // The sentence that says why the code was refused.
  std::string refusalSentence() const { return ::refusalSentence(refusal, badCharacter); }
};
ShareReading readShareCode(std::string_view code);
