#include "platform/web/browserKeys.h"

namespace {

// Keys that stay the browser's with or without modifiers: Tab and Shift+Tab move the focus out
// of the game and back (no keyboard trap), F11 is the browser's full screen, F12 its tools.
constexpr std::string_view browsersKeys[] = {"Tab", "F11", "F12"};

BrowserKeyAction game(KeyPress key) { return {BrowserKeyAction::Kind::Game, key}; }
BrowserKeyAction swallow() { return {BrowserKeyAction::Kind::Swallow, {}}; }

bool printable(std::string_view key) {
  return key.size() == 1 && static_cast<unsigned char>(key[0]) >= 0x20 && static_cast<unsigned char>(key[0]) < 0x7F;
}

}  // namespace

BrowserKeyAction translateBrowserKey(std::string_view key, BrowserKeyModifiers modifiers, KeyRepeat repeat) {
  const bool repeated = repeat == KeyRepeat::Yes;
  if (key == "Enter" && modifiers.alt) return repeated ? swallow() : BrowserKeyAction{BrowserKeyAction::Kind::ToggleFullScreen, {}};
  for (const std::string_view browsersKey : browsersKeys) {
    if (browsersKey == key) return {};
  }
  // Ctrl, Alt or Meta with any key is the browser's (or the system's), but for a character that
  // AltGr types, which some systems report as Ctrl+Alt.
  const bool altGr = modifiers.ctrl && modifiers.alt && !modifiers.meta && printable(key);
  if ((modifiers.ctrl || modifiers.alt || modifiers.meta) && !altGr) return {};
  // A DOM key name is the name of the table of named keys.
  if (const NamedKey* named = namedKey(key)) {
    if (repeated && named->repeats == KeyRepeat::No) return swallow();
    return game(named->press);
  }
  if (!printable(key)) return {};
  return game(KeyPress::typed(key[0]));
}
