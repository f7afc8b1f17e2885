#include "share/shareText.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr std::string_view digitCharacters = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
constexpr unsigned base = 58;
constexpr std::uint32_t checkPrime = 195103;  // the largest prime below 58^3
constexpr std::uint32_t checkWeight = 67;
constexpr std::size_t checkDigits = 3;

std::uint32_t checkOf(std::string_view text) {
  std::uint32_t check = 0;
  for (const char c : text) check = (check * checkWeight + static_cast<unsigned char>(c)) % checkPrime;
  return check;
}

std::optional<unsigned> digitValue(char c) {
  const std::size_t at = digitCharacters.find(c);
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<unsigned>(at);
}

// "g", one or more figures, "."; the prefix of a game code of some version.
bool looksVersioned(std::string_view code) {
  std::size_t at = 1;
  if (code.empty() || code[0] != 'g') return false;
  while (at < code.size() && code[at] >= '0' && code[at] <= '9') ++at;
  return at > 1 && at < code.size() && code[at] == '.';
}

// Bits go into and out of the digits eight at a time.
constexpr int bitsAtOnce = 8;

// The number 1 followed by `bits`, as base-58 digits, most significant first.
std::string digitsOf(const ShareBits& bits) {
  std::vector<std::uint8_t> digits{1};  // least significant first
  for (std::size_t at = 0; at < bits.size(); at += bitsAtOnce) {
    const std::size_t count = std::min<std::size_t>(bitsAtOnce, bits.size() - at);
    unsigned carry = 0;
    for (std::size_t i = 0; i < count; ++i) carry = carry * 2 + (bits[at + i] ? 1 : 0);
    for (std::uint8_t& digit : digits) {
      const unsigned value = (static_cast<unsigned>(digit) << count) + carry;
      digit = static_cast<std::uint8_t>(value % base);
      carry = value / base;
    }
    for (; carry > 0; carry /= base) digits.push_back(static_cast<std::uint8_t>(carry % base));
  }
  std::string text;
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) text += digitCharacters[*digit];
  return text;
}

// The bits after the leading 1 of the number that `digits` (most significant first) write.
ShareBits bitsOf(std::vector<std::uint8_t> digits) {
  ShareBits lowFirst;
  std::size_t top = 0;  // digits before it are 0
  while (top < digits.size()) {
    unsigned remainder = 0;
    for (std::size_t i = top; i < digits.size(); ++i) {
      const unsigned value = remainder * base + digits[i];
      digits[i] = static_cast<std::uint8_t>(value >> bitsAtOnce);
      remainder = value & ((1u << bitsAtOnce) - 1);
    }
    for (int i = 0; i < bitsAtOnce; ++i) lowFirst.push_back(((remainder >> i) & 1u) != 0);
    while (top < digits.size() && digits[top] == 0) ++top;
  }
  while (!lowFirst.back()) lowFirst.pop_back();  // zeros above the leading 1
  lowFirst.pop_back();                            // the leading 1
  return ShareBits(lowFirst.rbegin(), lowFirst.rend());
}

UnsealedCode refused(ShareRefusal refusal) { return {{}, refusal, {}}; }

// The first character of `code` after its prefix that no code uses, if any. Every character
// before it is a digit, one byte, so its place is its byte's, whatever it is (a byte that begins
// no UTF-8 character too).
std::optional<BadCharacter> firstBadCharacter(std::string_view code) {
  for (std::size_t at = shareCodePrefix.size(); at < code.size(); ++at) {
    if (digitValue(code[at])) continue;
    const auto byte = static_cast<unsigned char>(code[at]);
    return BadCharacter{at + 1, byte > ' ' && byte < 0x7F ? code[at] : '\0'};
  }
  return std::nullopt;
}

}  // namespace

std::string sealShareBits(const ShareBits& bits) {
  std::string code = std::string(shareCodePrefix) + digitsOf(bits);
  std::uint32_t check = checkOf(code);
  std::string checkText(checkDigits, ' ');
  for (std::size_t i = checkDigits; i-- > 0; check /= base) checkText[i] = digitCharacters[check % base];
  return code + checkText;
}

UnsealedCode unsealShareCode(std::string_view code) {
  if (!code.starts_with(shareCodePrefix)) {
    return refused(looksVersioned(code) ? ShareRefusal::OtherVersion : ShareRefusal::NotACode);
  }
  if (const auto bad = firstBadCharacter(code)) return {{}, ShareRefusal::UnknownCharacter, *bad};
  if (code.size() > longestShareCode) return refused(ShareRefusal::TooLong);
  const std::string_view body = code.substr(shareCodePrefix.size());
  if (body.size() < 1 + checkDigits) return refused(ShareRefusal::TooShort);

  std::vector<std::uint8_t> digits;
  for (const char c : body) digits.push_back(static_cast<std::uint8_t>(*digitValue(c)));
  std::uint32_t check = 0;
  for (std::size_t i = digits.size() - checkDigits; i < digits.size(); ++i) check = check * base + digits[i];
  if (check != checkOf(code.substr(0, code.size() - checkDigits))) return refused(ShareRefusal::FailedCheck);

  digits.resize(digits.size() - checkDigits);
  if (digits.front() == 0) return refused(ShareRefusal::Malformed);
  return {bitsOf(std::move(digits)), std::nullopt};
}
