#include "platform/web/browserKeys.h"

#include <cstdint>

namespace {

struct NamedScanKey {
  std::string_view name;
  std::uint8_t scanCode;
};

// The PC scan codes of the keys that type no character, by their DOM key names.
constexpr NamedScanKey scanKeys[] = {
    {"F1", 59},       {"F2", 60},         {"F3", 61},        {"F4", 62},
    {"F5", 63},       {"F6", 64},         {"F7", 65},        {"F8", 66},
    {"F9", 67},       {"F10", 68},        {"F11", 133},      {"F12", 134},
    {"ArrowUp", 72},  {"ArrowDown", 80},  {"ArrowLeft", 75}, {"ArrowRight", 77},
    {"Home", 71},     {"End", 79},        {"PageUp", 73},    {"PageDown", 81},
    {"Insert", 82},   {"Delete", 83},
};

struct NamedCharacterKey {
  std::string_view name;
  char character;
  BrowserKeyRepeat repeats;
};

constexpr NamedCharacterKey characterKeys[] = {
    {"Enter", '\r', BrowserKeyRepeat::No},
    {"Escape", 27, BrowserKeyRepeat::No},
    {"Backspace", '\b', BrowserKeyRepeat::Yes},
};

// Keys that stay the browser's with or without modifiers: Tab and Shift+Tab move the focus out
// of the game and back (no keyboard trap), F11 is the browser's full screen, F12 its tools.
constexpr std::string_view browsersKeys[] = {"Tab", "F11", "F12"};

BrowserKeyAction game(KeyPress key) { return {BrowserKeyAction::Kind::Game, key}; }
BrowserKeyAction swallow() { return {BrowserKeyAction::Kind::Swallow, {}}; }

bool printable(std::string_view key) {
  return key.size() == 1 && static_cast<unsigned char>(key[0]) >= 0x20 && static_cast<unsigned char>(key[0]) < 0x7F;
}

}  // namespace

BrowserKeyAction translateBrowserKey(std::string_view key, BrowserKeyModifiers modifiers,
                                     BrowserKeyRepeat repeat) {
  const bool repeated = repeat == BrowserKeyRepeat::Yes;
  if (key == "Enter" && modifiers.alt) return repeated ? swallow() : BrowserKeyAction{BrowserKeyAction::Kind::ToggleFullScreen, {}};
  for (const std::string_view browsersKey : browsersKeys) {
    if (browsersKey == key) return {};
  }
  // Ctrl, Alt or Meta with any key is the browser's (or the system's), but for a character that
  // AltGr types, which some systems report as Ctrl+Alt.
  const bool altGr = modifiers.ctrl && modifiers.alt && !modifiers.meta && printable(key);
  if ((modifiers.ctrl || modifiers.alt || modifiers.meta) && !altGr) return {};
  for (const NamedScanKey& scanKey : scanKeys) {
    if (scanKey.name == key) return repeated ? swallow() : game(KeyPress::scan(scanKey.scanCode));
  }
  for (const NamedCharacterKey& characterKey : characterKeys) {
    if (characterKey.name != key) continue;
    if (repeated && characterKey.repeats == BrowserKeyRepeat::No) return swallow();
    return game(KeyPress::typed(characterKey.character));
  }
  if (!printable(key)) return {};
  return game(KeyPress::typed(key[0]));
}
