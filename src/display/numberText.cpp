#include <cmath>
#include <cstdio>
#include <string>

#include "display/screen.h"

// Single-precision numbers as the program prints them: a sign place ("-" or a blank), then at
// most seven significant digits; whole numbers have no point, fractions no leading zero
// (0.5 gives " .5"), and very large or small magnitudes an exponent ("1E+07").
std::string Screen::numberText(float value) {
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
  const std::string sign = std::signbit(value) && value != 0.0f ? "-" : " ";
  const double magnitude = std::fabs(static_cast<double>(value));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", magnitude);
  std::string digits = buffer;
  const std::size_t exponentAt = digits.find('E');
  std::string exponent;
  if (exponentAt != std::string::npos) {
    exponent = digits.substr(exponentAt);
    digits.erase(exponentAt);
  }
  // %G keeps no trailing zeros unless there is an exponent; trim them and a bare point.
  if (digits.find('.') != std::string::npos) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
  }
  if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
  return sign + digits + exponent;
}
