/*
 * Finds a share code inside pasted text and hands it on for reading. The text is unescaped first,
 * so that a prefix or blank written as an escape is seen, then searched from its end for a prefix,
 * and what follows that prefix is cleaned of blanks and closing punctuation.
 */
#include "share/pastedShareCode.h"

#include <cctype>
#include <optional>
#include <string_view>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isLetterOrFigure(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool isPunctuation(char c) { return std::ispunct(static_cast<unsigned char>(c)) != 0; }

std::optional<int> hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// `text` with every %XX escape decoded; a "%" that begins none stays.
std::string decodeEscapes(std::string_view text) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Both figures must lie inside the text, so a "%" among the last two characters is copied as
    // it is. Decoded text is not decoded again: "%2520" gives "%20".
    if (text[at] == '%' && at + 2 < text.size()) {
      const auto high = hexValue(text[at + 1]), low = hexValue(text[at + 2]);
      if (high && low) {
        decoded += static_cast<char>(*high * 16 + *low);
        at += 2;
        continue;
      }
    }
    decoded += text[at];
  }
  return decoded;
}

// The length of the prefix ("g" or "G", figures, ".") at the start of `text`, or 0.
std::size_t prefixLength(std::string_view text) {
  if (text.empty() || (text[0] != 'g' && text[0] != 'G')) return 0;
  std::size_t at = 1;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  return at > 1 && at < text.size() && text[at] == '.' ? at + 1 : 0;
}

}  // namespace

std::string shareCodeInText(std::string_view text) {
  const std::string decoded = decodeEscapes(text);
  const std::string_view all = decoded;
  // Going backwards makes the first hit the last prefix in the text; the test comes before the
  // decrement, so the unsigned index stops after 0.
  for (std::size_t at = all.size(); at-- > 0;) {
    if (at > 0 && isLetterOrFigure(all[at - 1])) continue;
    const std::size_t prefix = prefixLength(all.substr(at));
    if (prefix == 0) continue;
    // Built by appending: GCC 12 takes + on strings for overlapping copies (-Wrestrict) at -O3.
    std::string code = "g";
    code.append(all.substr(at + 1, prefix - 1));
    // From "see #G1.ab c)." this makes "g1.abc)." and the loop below cuts it to "g1.abc"; its size
    // test keeps the prefix's own "." from being cut.
    for (const char c : all.substr(at + prefix)) {
      if (!isBlank(c)) code += c;
    }
    while (code.size() > prefix && isPunctuation(code.back())) code.pop_back();
    return code;
  }
  std::size_t begin = 0, end = all.size();
  while (begin < end && isBlank(all[begin])) ++begin;
  while (end > begin && isBlank(all[end - 1])) --end;
  return std::string(all.substr(begin, end - begin));
}

ShareReading readShareCodeInText(std::string_view text) { return readShareCode(shareCodeInText(text)); }
