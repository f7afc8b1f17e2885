#pragma once
// The text of a share code around its payload: "g1.", the payload's bits as base-58 digits, and
// three check digits.
//
// The bits are written as one number: a 1 and then the bits, so that leading zero bits are kept,
// in base 58, most significant digit first. The 58 digits are the letters and figures but 0, O, I
// and l, which are easily mistaken for one another: a code survives a URL fragment, a chat message
// and a terminal line, and can be typed from the screen. The check is a number below the prime
// 195103 (three digits) from every character before it, each weighed by its place, so that any one
// character changed and any two neighbours swapped always fail it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "share/shareBits.h"
#include "share/shareRefusal.h"

inline constexpr std::string_view shareCodePrefix = "g1.";
// Longer than any code a game can give (about 800 characters with two replies of 255).
inline constexpr std::size_t longestShareCode = 1000;

// The code that carries `bits`.
std::string sealShareBits(const ShareBits& bits);

// The bits that a code carries, or why the code was refused: its version, a character that no
// code uses (found before the length is judged, so that every such character is refused alike,
// a byte that is no UTF-8 too), its length, its check, or a digit 0 in front (a code has only one
// form).
struct UnsealedCode {
  ShareBits bits;
  std::optional<ShareRefusal> refusal;
  BadCharacter badCharacter{};  // for UnknownCharacter
};
UnsealedCode unsealShareCode(std::string_view code);
