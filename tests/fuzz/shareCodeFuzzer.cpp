// readShareCode on any text, on codes sealed around any bits, and on codes sealed around payloads
// laid out field by field as shareCode.h describes them, with values in and out of range (so that
// the payload's own checks are reached past the check digits, and most codes end where their
// game does). Checks that reading never crashes and that every code it accepts is the one
// makeShareCode writes for the game read: each game has one code. A text as pasted is read too:
// the code found in it is accepted only as the code of its game, and a code with a sentence and a
// full stop around it is found as it is.
// The first byte chooses: the rest is the text, the bits (at most 600 bytes' worth, more than any
// game needs), or the choices of a laid-out payload.
#include <string>

#include "fuzzSupport.h"
#include "share/pastedShareCode.h"
#include "share/shareCode.h"
#include "share/shareText.h"

namespace {

constexpr std::size_t mostBitBytes = 600;

// A value in range most of the time, and now and then one of the `spare` values above it.
std::uint32_t mostlyBelow(FuzzBytes& bytes, int range, int spare) {
  return static_cast<std::uint32_t>(bytes.below(8) == 0 ? bytes.below(range + spare) : bytes.below(range));
}

void putTypedLine(FuzzBytes& bytes, BitWriter& out) {
  const int length = bytes.below(4);
  out.put(static_cast<std::uint32_t>(length), 8);
  for (int i = 0; i < length; ++i) out.put(mostlyBelow(bytes, 95, 33), 7);
}

void putReply(FuzzBytes& bytes, BitWriter& out, int shortBits, int shortRange) {
  const bool typed = bytes.below(2) != 0;
  out.put(typed ? 1 : 0, 1);
  if (typed) {
    putTypedLine(bytes, out);
  } else {
    out.put(mostlyBelow(bytes, shortRange, (1 << shortBits) - shortRange), shortBits);
  }
}

void putWeighing(FuzzBytes& bytes, BitWriter& out) {
  if (bytes.below(3) == 0) {  // not finished
    out.put(1, 1);
    out.put(static_cast<std::uint32_t>(bytes.byte() | (bytes.byte() << 8)), 16);
    for (int pan = 0; pan < 2; ++pan) {
      const std::uint32_t typed = mostlyBelow(bytes, 7, 1);
      out.put(typed, 3);
      for (std::uint32_t i = 0; i < typed; ++i) out.put(mostlyBelow(bytes, 96, 32), 7);
    }
    return;
  }
  out.put(0, 1);
  const std::uint32_t count = bytes.below(8) == 0 ? 7 * bytes.below(2) : 1 + bytes.below(6);
  out.put(count, 3);
  out.put(mostlyBelow(bytes, 3, 1), 2);
  const std::uint32_t letterCase = mostlyBelow(bytes, 3, 1);
  out.put(letterCase, 2);
  if (letterCase == 2) {
    for (std::uint32_t i = 0; i < 2 * count; ++i) out.put(bytes.below(2) == 0 ? 1 : 0, 1);
  }
  if (count < 1 || count > 6) return;  // refused before the balls
  // The balls' arrangement number: below the number of arrangements most of the time.
  std::uint64_t arrangements = 1;
  for (std::uint32_t i = 0; i < 2 * count; ++i) arrangements *= 12 - i;
  int width = 0;
  while ((1ull << width) < arrangements) ++width;
  std::uint64_t number = 0;
  for (int i = 0; i < 4; ++i) number = (number << 8) | bytes.byte();
  out.put(static_cast<std::uint32_t>(number % (bytes.below(8) == 0 ? (1ull << width) : arrangements)), width);
}

ShareBits laidOutPayload(FuzzBytes& bytes) {
  BitWriter out;
  out.put(mostlyBelow(bytes, 12, 4), 4);
  out.put(static_cast<std::uint32_t>(bytes.below(2)), 1);
  const std::uint32_t weighings = mostlyBelow(bytes, 8, 2);
  out.put(weighings, 4);
  out.put(bytes.below(4) == 0 ? 1 : 0, 1);
  putReply(bytes, out, 4, 12);
  putReply(bytes, out, 1, 2);
  for (std::uint32_t w = 0; w < weighings; ++w) putWeighing(bytes, out);
  ShareBits bits = out.bits();
  if (bytes.below(16) == 0) bits.push_back(bytes.below(2) != 0);
  if (bytes.below(16) == 0 && !bits.empty()) bits.pop_back();
  return bits;
}

void checkAccepted(const std::string& code) {
  const ShareReading read = readShareCode(code);
  if (!read.game) return;
  const auto again = makeShareCode(*read.game);
  fuzzCheck(again.has_value(), "an accepted code's game has a code", code);
  fuzzCheck(*again == code, "an accepted code is the code of the game it holds", code + " / " + *again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes bytes(data, size);
  const int mode = bytes.below(3);
  if (mode == 0) {
    const std::string text(bytes.rest());
    checkAccepted(text);
    checkAccepted(shareCodeInText(text));
    return 0;
  }
  if (mode == 2) {
    const std::string code = sealShareBits(laidOutPayload(bytes));
    checkAccepted(code);
    fuzzCheck(shareCodeInText("Here: " + code + ".") == code, "a code in a sentence is found as it is", code);
    return 0;
  }
  ShareBits bits;
  for (std::size_t i = 0; i < mostBitBytes && !bytes.empty(); ++i) {
    const std::uint8_t byte = bytes.byte();
    for (int bit = 7; bit >= 0; --bit) bits.push_back(((byte >> bit) & 1) != 0);
  }
  // The last byte's low three bits say how many of its bits to drop, so any length is reached.
  if (!bits.empty()) bits.resize(bits.size() - (data[size - 1] & 7u));
  checkAccepted(sealShareBits(bits));
  return 0;
}
