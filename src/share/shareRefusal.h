#pragma once
// Why a share code was refused, and the one sentence that says so to the player.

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
