#include "platform/web/browserKeys.h"

namespace {

BrowserKeyAction game(KeyPress key) { return {BrowserKeyAction::Kind::Game, key}; }
BrowserKeyAction swallow() { return {BrowserKeyAction::Kind::Swallow, {}}; }

bool printable(std::string_view key) {
  return key.size() == 1 && static_cast<unsigned char>(key[0]) >= 0x20 && static_cast<unsigned char>(key[0]) < 0x7F;
}

}  // namespace

BrowserKeyAction translateBrowserKey(std::string_view key, BrowserKeyModifiers modifiers, KeyRepeat repeat) {
  const bool repeated = repeat == KeyRepeat::Yes;
  if (key == "Enter" && modifiers.alt) return repeated ? swallow() : BrowserKeyAction{BrowserKeyAction::Kind::ToggleFullScreen, {}};
  // A DOM key name is the name of the table of named keys.
  if (const NamedKey* named = namedKey(key)) {
    if (repeated && named->repeats == KeyRepeat::No) return swallow();
    return game(named->press);
  }
  const bool altGr = modifiers.ctrl && modifiers.alt;
  const bool shortcut = modifiers.meta || ((modifiers.ctrl || modifiers.alt) && !altGr);
  if (!printable(key) || shortcut) return {};
  return game(KeyPress::typed(key[0]));
}
