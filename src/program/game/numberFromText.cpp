// The number at the start of a typed line, read the way the ball-count and review prompts read it.
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "program/shell/routines.h"

namespace {

// An exponent beyond this gives zero or infinity anyway; clamping keeps the arithmetic in range.
constexpr long exponentLimit = 100000;

bool isSkippedInDecimal(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A double too large for a float becomes an infinity rather than an undefined conversion.
float toFloat(double value) {
  if (value > FLT_MAX) return INFINITY;
  if (value < -FLT_MAX) return -INFINITY;
  return static_cast<float>(value);
}

int digitValue(char c, int base) {
  int value = base;
  if (isDigit(c)) value = c - '0';
  else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

// "&H1F" hexadecimal, "&17" or "&O17" octal: a whole number, read up to the first non-digit.
float wholeNumberAfterAmpersand(const std::string& text, std::size_t at) {
  int base = 8;
  if (at < text.size() && (text[at] == 'H' || text[at] == 'h')) {
    base = 16;
    ++at;
  } else if (at < text.size() && (text[at] == 'O' || text[at] == 'o')) {
    ++at;
  }
  double value = 0;
  for (; at < text.size(); ++at) {
    const int digit = digitValue(text[at], base);
    if (digit < 0) break;
    value = value * base + digit;
  }
  return toFloat(value);
}

// Sign, digits with at most one point, E or D exponent; blanks, tabs, LF and CR skipped anywhere.
float decimalNumber(const std::string& text, std::size_t at) {
  auto skip = [&] {
    while (at < text.size() && isSkippedInDecimal(text[at])) ++at;
  };
  std::string mantissa;
  skip();
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    if (text[at] == '-') mantissa += '-';
    ++at;
  }
  bool anyDigit = false;
  bool pointSeen = false;
  for (skip(); at < text.size(); ++at, skip()) {
    if (isDigit(text[at])) {
      mantissa += text[at];
      anyDigit = true;
    } else if (text[at] == '.' && !pointSeen) {
      mantissa += '.';
      pointSeen = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return 0;
  long exponent = 0;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e' || text[at] == 'D' || text[at] == 'd')) {
    ++at;
    skip();
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      negative = text[at] == '-';
      ++at;
    }
    for (skip(); at < text.size() && isDigit(text[at]); ++at, skip()) {
      if (exponent < exponentLimit) exponent = exponent * 10 + (text[at] - '0');
    }
    if (negative) exponent = -exponent;
  }
  const std::string normal = mantissa + "e" + std::to_string(exponent);
  return toFloat(std::strtod(normal.c_str(), nullptr));
}

}  // namespace

float numberFromText(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  if (at < text.size() && text[at] == '&') return wholeNumberAfterAmpersand(text, at + 1);
  return decimalNumber(text, at);
}
