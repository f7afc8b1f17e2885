// numberFromText on text of any bytes, and on numbers built from the fuzzer's choices whose value
// is known. Checks, for any text:
// - the result is never NaN;
// - blanks and tabs in front of the text do not change it;
// - without an ampersand (the decimal reading), blanks, tabs, line feeds and carriage returns
//   taken out anywhere do not change it.
// And for a number built from the choices (sign, digits, point, an E or D exponent, blanks put
// anywhere inside, then a character that cannot continue it and any tail; or &H / &O / & with
// digits of the base and a tail that is no such digit): the result is its value, as the C
// library reads the same number, in single precision.
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "fuzzSupport.h"
#include "program/shell/routines.h"

namespace {

bool sameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

std::string withoutBlanks(const std::string& text) {
  std::string kept;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') kept += c;
  }
  return kept;
}

// A value beyond the largest float reads as an infinity of its sign.
float toSingle(double value) {
  if (value > FLT_MAX) return INFINITY;
  if (value < -FLT_MAX) return -INFINITY;
  return static_cast<float>(value);
}

struct Built {
  std::string text;
  float value = 0;
};

char digitFrom(FuzzBytes& bytes) { return static_cast<char>('0' + bytes.below(10)); }

// Sign, digits, point, digits, exponent; `plain` is the same without blanks, for strtod.
Built buildDecimal(FuzzBytes& bytes) {
  static const char blanks[] = {' ', '\t', '\n', '\r'};
  std::string text, plain;
  auto put = [&](char c) {
    text += c;
    if (c != 'D' && c != 'd') plain += c; else plain += 'e';
    if (bytes.below(4) == 0) text += blanks[bytes.below(4)];
  };
  const int choices = bytes.byte();
  if (choices & 1) put((choices & 2) ? '-' : '+');
  const int wholeDigits = 1 + bytes.below(12);
  for (int i = 0; i < wholeDigits; ++i) put(digitFrom(bytes));
  if (choices & 4) {
    put('.');
    const int fractionDigits = bytes.below(12);
    for (int i = 0; i < fractionDigits; ++i) put(digitFrom(bytes));
  }
  if (choices & 8) {
    static const char letters[] = {'E', 'e', 'D', 'd'};
    put(letters[bytes.below(4)]);
    if (choices & 16) put((choices & 32) ? '-' : '+');
    const int exponentDigits = bytes.below(5);
    for (int i = 0; i < exponentDigits; ++i) put(digitFrom(bytes));
  }
  return {text, toSingle(std::strtod(plain.c_str(), nullptr))};
}

// &H hexadecimal, &O or & octal, at most 48 bits so that the value is exact on the way.
Built buildWhole(FuzzBytes& bytes) {
  const int kind = bytes.below(4);
  const int base = kind <= 1 ? 16 : 8;
  std::string text = kind == 0 ? "&H" : (kind == 1 ? "&h" : (kind == 2 ? "&O" : "&"));
  std::string digits;
  const int count = bytes.below(base == 16 ? 13 : 17);
  for (int i = 0; i < count; ++i) digits += "0123456789abcdefABCDEF"[bytes.below(base == 16 ? 22 : 8)];
  text += digits;
  const double value = digits.empty() ? 0.0 : static_cast<double>(std::strtoull(digits.c_str(), nullptr, base));
  return {text, toSingle(value)};
}

// Characters after a number that cannot continue it.
std::string stopperFor(const Built& built, bool whole, FuzzBytes& bytes) {
  static const char afterDecimal[] = {'x', ',', '"', '&', '#', 'Z', '\0'};
  static const char afterWhole[] = {'x', ',', ' ', 'G', '.', '-', '\0'};
  std::string stop(1, whole ? afterWhole[bytes.below(7)] : afterDecimal[bytes.below(7)]);
  if (whole && built.text.rfind("&H", 0) != 0 && built.text.rfind("&h", 0) != 0) {
    stop = bytes.below(2) ? "8" : "9";  // no octal digit
  }
  return stop;
}

void checkAnyText(const std::string& text) {
  const float value = numberFromText(text);
  fuzzCheck(!std::isnan(value), "never NaN", text);
  fuzzCheck(sameFloat(numberFromText(" \t " + text), value), "leading blanks and tabs change nothing", text);
  if (text.find('&') == std::string::npos) {
    fuzzCheck(sameFloat(numberFromText(withoutBlanks(text)), value), "blanks inside a decimal number change nothing", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkAnyText(std::string(reinterpret_cast<const char*>(data), size));

  FuzzBytes bytes(data, size);
  const bool whole = bytes.below(3) == 0;
  const Built built = whole ? buildWhole(bytes) : buildDecimal(bytes);
  const std::string text = built.text + stopperFor(built, whole, bytes) + std::string(bytes.rest());
  const float value = numberFromText(text);
  fuzzCheck(sameFloat(value, built.value), "a built number reads as its value",
            text + " read as " + std::to_string(value) + ", not " + std::to_string(built.value));
  return 0;
}
