#pragma once
// One key press as the backends deliver it, and the one table of the keys that type no printable
// character: what the game receives from each, by the key's standard name.

#include <cassert>
#include <cstdint>
#include <string_view>

// A typed character (Enter is '\r', Backspace '\b'), or, with character 0, the scan code of a key
// that has none.
struct KeyPress {
  char character = 0;
  std::uint8_t scanCode = 0;

  static constexpr KeyPress typed(char c) { return KeyPress{c, 0}; }
  static constexpr KeyPress scan(std::uint8_t code) { return KeyPress{0, code}; }
  // F n; n must be 1..12.
  static KeyPress functionKey(int n);
  // The function key F1..F10 this press is, or 0.
  int commandKey() const;
  bool operator==(const KeyPress&) const = default;
};

enum class KeyRepeat { No, Yes };  // whether the auto-repeat of a held key gives the key again

// A key that types no printable character, by the name the standard of keyboard events gives it
// (a browser's KeyboardEvent.key): F1..F10 and the cursor and editing keys give their PC scan
// codes, Enter, Escape, Backspace and Tab their control characters.
struct NamedKey {
  std::string_view name;
  KeyPress press;
  KeyRepeat repeats = KeyRepeat::No;  // a command key's auto-repeat is never a second press
};

inline constexpr NamedKey namedKeys[] = {
    {"F1", KeyPress::scan(59)},        {"F2", KeyPress::scan(60)},         {"F3", KeyPress::scan(61)},
    {"F4", KeyPress::scan(62)},        {"F5", KeyPress::scan(63)},         {"F6", KeyPress::scan(64)},
    {"F7", KeyPress::scan(65)},        {"F8", KeyPress::scan(66)},         {"F9", KeyPress::scan(67)},
    {"F10", KeyPress::scan(68)},       {"F11", KeyPress::scan(133)},       {"F12", KeyPress::scan(134)},
    {"ArrowUp", KeyPress::scan(72)},   {"ArrowDown", KeyPress::scan(80)},  {"ArrowLeft", KeyPress::scan(75)},
    {"ArrowRight", KeyPress::scan(77)}, {"Home", KeyPress::scan(71)},      {"End", KeyPress::scan(79)},
    {"PageUp", KeyPress::scan(73)},    {"PageDown", KeyPress::scan(81)},   {"Insert", KeyPress::scan(82)},
    {"Delete", KeyPress::scan(83)},
    {"Enter", KeyPress::typed('\r')},  {"Escape", KeyPress::typed(27)},
    {"Backspace", KeyPress::typed('\b'), KeyRepeat::Yes}, {"Tab", KeyPress::typed('\t'), KeyRepeat::Yes},
};

// The key of that name in namedKeys, or null.
constexpr const NamedKey* namedKey(std::string_view name) {
  for (const NamedKey& key : namedKeys) {
    if (key.name == name) return &key;
  }
  return nullptr;
}

// Scan codes the program names (from namedKeys).
namespace ScanCode {
inline constexpr std::uint8_t f1 = namedKey("F1")->press.scanCode;  // F1..F10 are f1..f10
inline constexpr std::uint8_t f10 = namedKey("F10")->press.scanCode;
inline constexpr std::uint8_t f11 = namedKey("F11")->press.scanCode;
inline constexpr std::uint8_t f12 = namedKey("F12")->press.scanCode;
inline constexpr std::uint8_t up = namedKey("ArrowUp")->press.scanCode;
inline constexpr std::uint8_t down = namedKey("ArrowDown")->press.scanCode;
inline constexpr std::uint8_t left = namedKey("ArrowLeft")->press.scanCode;
inline constexpr std::uint8_t right = namedKey("ArrowRight")->press.scanCode;
}  // namespace ScanCode

inline KeyPress KeyPress::functionKey(int n) {
  assert(n >= 1 && n <= 12 && "function keys are F1..F12");
  return KeyPress{0, static_cast<std::uint8_t>(n <= 10 ? ScanCode::f1 + n - 1 : (n == 11 ? ScanCode::f11 : ScanCode::f12))};
}

inline int KeyPress::commandKey() const {
  return character == 0 && scanCode >= ScanCode::f1 && scanCode <= ScanCode::f10 ? scanCode - ScanCode::f1 + 1 : 0;
}
