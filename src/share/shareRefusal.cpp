/*
 * Maps a refusal reason to one fixed sentence and, for an unknown character, splices the place and
 * the character into it. The longer overload builds on the shorter one, so both start from the
 * same wording.
 */
#include "share/shareRefusal.h"

#include <cstddef>

std::string_view refusalSentence(ShareRefusal refusal) {
  switch (refusal) {
    case ShareRefusal::NotACode:
      return "This is not a game code: a game code begins with g1.";
    case ShareRefusal::OtherVersion:
      return "This game code is of another version: this game reads the codes that begin with g1.";
    case ShareRefusal::TooShort:
      return "This game code is too short to hold a game.";
    case ShareRefusal::TooLong:
      return "This game code is too long to be one that this game wrote.";
    case ShareRefusal::UnknownCharacter:
      return "This game code holds a character that game codes do not use.";
    case ShareRefusal::FailedCheck:
      return "This game code does not pass its check: a character is wrong, missing or extra.";
    case ShareRefusal::NoSuchBall:
      return "This game code names a ball other than A to L.";
    case ShareRefusal::BadCount:
      return "This game code holds a weighing of other than 1 to 6 balls on each side.";
    case ShareRefusal::TooManyWeighings:
      return "This game code holds more than 7 weighings.";
    case ShareRefusal::UnknownMark:
      return "This game code holds a weighing mark of no known kind.";
    case ShareRefusal::UntypableText:
      return "This game code holds a typed line with a character that cannot be typed.";
    case ShareRefusal::Malformed:
      return "This game code is not one that this game wrote: its parts do not fit together.";
  }
  // Reached only by a value that is none of the enumerators, as every case above returns.
  return "This game code cannot be read.";
}

std::string refusalSentence(ShareRefusal refusal, BadCharacter bad) {
  const std::string_view sentence = refusalSentence(refusal);
  // Places count from 1, so 0 means that no character was recorded and the plain sentence stands.
  if (refusal != ShareRefusal::UnknownCharacter || bad.place == 0) return std::string(sentence);
  // Drops the last character, so every sentence above must keep ending in a full stop; the final
  // return puts it back.
  std::string named(sentence.substr(0, sentence.size() - 1));
  named += ": character " + std::to_string(bad.place) + " of the code";
  // For "g1.10" the ending becomes: character 5 of the code, "0". With '\0' only the place is
  // named.
  if (bad.shown != '\0') named += std::string(", \"") + bad.shown + "\"";
  return named + ".";
}
