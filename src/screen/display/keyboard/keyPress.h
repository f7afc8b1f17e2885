#pragma once
// One key press as the backends deliver it, and the scan codes of the keys that type no character.

#include <cassert>
#include <cstdint>

// Scan codes of the keys that have no character (PC keyboard codes).
namespace ScanCode {
inline constexpr std::uint8_t f1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t f10 = 68;
inline constexpr std::uint8_t f11 = 133;
inline constexpr std::uint8_t f12 = 134;
inline constexpr std::uint8_t up = 72;
inline constexpr std::uint8_t down = 80;
inline constexpr std::uint8_t left = 75;
inline constexpr std::uint8_t right = 77;
}  // namespace ScanCode

// A typed character (Enter is '\r', Backspace '\b'), or, with character 0, the scan code of a key
// that has none.
struct KeyPress {
  char character = 0;
  std::uint8_t scanCode = 0;

  static KeyPress typed(char c) { return KeyPress{c, 0}; }
  // F n; n must be 1..12.
  static KeyPress functionKey(int n) {
    assert(n >= 1 && n <= 12 && "function keys are F1..F12");
    return KeyPress{0, static_cast<std::uint8_t>(n <= 10 ? ScanCode::f1 + n - 1 : (n == 11 ? ScanCode::f11 : ScanCode::f12))};
  }
  static KeyPress scan(std::uint8_t code) { return KeyPress{0, code}; }
  // The function key F1..F10 this press is, or 0.
  int commandKey() const {
    return character == 0 && scanCode >= ScanCode::f1 && scanCode <= ScanCode::f10 ? scanCode - ScanCode::f1 + 1 : 0;
  }
};
