#pragma once
// Why a share code was refused, and the one sentence that says so to the player.

#include <cstddef>
#include <string>
#include <string_view>

enum class ShareRefusal {
  NotACode,          // it does not begin as a game code does
  OtherVersion,      // a game code of a version this game does not read
  TooShort,
  TooLong,
  UnknownCharacter,  // a character that no game code uses
  FailedCheck,       // a character wrong, missing or extra
  NoSuchBall,        // a ball other than A to L
  BadCount,          // a finished weighing with a count other than 1 to 6
  TooManyWeighings,  // more than 7 weighings
  UnknownMark,       // a weighing mark of no known kind
  UntypableText,     // a typed entry or reply with a character that cannot be typed
  Malformed,         // parts that do not fit together, or not in the one form this game writes
};

// One sentence, ending in a full stop, that names what is wrong with the code.
std::string_view refusalSentence(ShareRefusal refusal);

// A character that no game code uses: its place among the code's characters (from 1), and the
// character itself where it can be shown (a printable ASCII character other than a blank), else
// '\0'.
struct BadCharacter {
  std::size_t place = 0;
  char shown = '\0';
};

// The sentence of `refusal`, naming the character `bad` for UnknownCharacter: the same sentence
// for every such character, whether it can be shown or not.
std::string refusalSentence(ShareRefusal refusal, BadCharacter bad);
