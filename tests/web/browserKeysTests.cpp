// What the page makes of a key going down on the canvas before the game sees it.
#include <gtest/gtest.h>

#include "platform/web/browserKeys.h"

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrowserKeyAction, outside the unnamed one below. The int conversions print codes as numbers; a
// character such as 27 would otherwise go to the terminal raw.
void PrintTo(const BrowserKeyAction& action, std::ostream* out) {
  *out << "kind " << static_cast<int>(action.kind) << " character " << int{action.key.character}
       << " scan " << int{action.key.scanCode};
}

namespace {

BrowserKeyAction game(KeyPress key) { return {BrowserKeyAction::Kind::Game, key}; }
const BrowserKeyAction swallowed{BrowserKeyAction::Kind::Swallow, {}};
const BrowserKeyAction browsers{};
const BrowserKeyAction fullScreen{BrowserKeyAction::Kind::ToggleFullScreen, {}};

// The values stand for ctrl, alt and meta, in that order. AltGr has no flag of its own: it arrives
// as ctrl and alt together, which is why translateBrowserKey has to tell it from a real shortcut.
constexpr BrowserKeyModifiers none{};
constexpr BrowserKeyModifiers ctrl{true, false, false};
constexpr BrowserKeyModifiers alt{false, true, false};
constexpr BrowserKeyModifiers meta{false, false, true};
constexpr BrowserKeyModifiers altGr{true, true, false};

struct Case {
  const char* key;
  BrowserKeyModifiers modifiers;
  KeyRepeat repeat;
  BrowserKeyAction expected;
};

void expectAll(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    // Names the key and its modifiers in any failure below, since the cases share these two
    // expectations and their line numbers alone would not tell them apart.
    SCOPED_TRACE(std::string("key \"") + c.key + "\" ctrl " + std::to_string(c.modifiers.ctrl) + " alt " +
                 std::to_string(c.modifiers.alt) + " meta " + std::to_string(c.modifiers.meta) + " repeat " +
                 std::to_string(c.repeat == KeyRepeat::Yes));
    const BrowserKeyAction action = translateBrowserKey(c.key, c.modifiers, c.repeat);
    EXPECT_EQ(action, c.expected);
    // A swallowed key must be prevented as well: the game gets nothing, but neither may the
    // browser act on it.
    EXPECT_EQ(action.prevented(), c.expected.kind != BrowserKeyAction::Kind::LeaveToBrowser);
  }
}

constexpr auto once = KeyRepeat::No;
constexpr auto held = KeyRepeat::Yes;

// The function keys follow 58 + n: F1 is 59, F4 is 62 and F10 is 68.
TEST(BrowserKeys, GivesEachKeyItsScanCodeOrCharacter) {
  expectAll({
      {"F1", none, once, game(KeyPress::scan(59))},      {"F5", none, once, game(KeyPress::scan(63))},
      {"F10", none, once, game(KeyPress::scan(68))},     {"F4", none, once, game(KeyPress::scan(62))},
      {"Home", none, once, game(KeyPress::scan(71))},    {"ArrowUp", none, once, game(KeyPress::scan(72))},
      {"ArrowDown", none, once, game(KeyPress::scan(80))}, {"ArrowLeft", none, once, game(KeyPress::scan(75))},
      {"ArrowRight", none, once, game(KeyPress::scan(77))}, {"Delete", none, once, game(KeyPress::scan(83))},
      {"Enter", none, once, game(KeyPress::typed('\r'))}, {"Backspace", none, once, game(KeyPress::typed('\b'))},
      // Escape is a key of the game: it ends the title loop as any plain key does.
      {"Escape", none, once, game(KeyPress::typed(27))},
  });
}

// A key counts as typed when its name is a single printable ASCII character. "Shift" and "Dead"
// are names of several letters, é is two bytes in UTF-8, and 0x7F is one byte but a control
// character. AltGr does not block a character, although ctrl and alt are both set.
TEST(BrowserKeys, TypesTheCharacterThatTheKeyShowsInAnyLayout) {
  expectAll({
      {"a", none, once, game(KeyPress::typed('a'))},   {"Q", none, once, game(KeyPress::typed('Q'))},
      {"7", none, once, game(KeyPress::typed('7'))},   {" ", none, once, game(KeyPress::typed(' '))},
      {"?", none, once, game(KeyPress::typed('?'))},   {"~", none, once, game(KeyPress::typed('~'))},
      {"@", altGr, once, game(KeyPress::typed('@'))},  // AltGr+Q on a German keyboard, as some systems report it
      {"\xC3\xA9", none, once, browsers},              // é: not ASCII, the game has no such character
      {"\x7F", none, once, browsers},
      {"Shift", none, once, browsers},                 {"Dead", none, once, browsers},
      {"Unidentified", none, once, browsers},          {"", none, once, browsers},
  });
}

// The allowance for AltGr covers typed characters, not named keys: F2 with it goes to the browser.
// Adding meta to ctrl and alt withdraws it, so "a" with all three is left alone too.
TEST(BrowserKeys, LeavesTheBrowsersShortcutsToIt) {
  expectAll({
      {"r", ctrl, once, browsers},  // reload
      {"w", ctrl, once, browsers},  // close the tab
      {"c", meta, once, browsers},
      {"d", alt, once, browsers},   // the address bar
      // Function, cursor and editing keys with a modifier too, though the game has them bare.
      {"F3", ctrl, once, browsers},      {"F4", alt, once, browsers},     {"F5", ctrl, once, browsers},
      {"F1", meta, once, browsers},      {"F2", altGr, once, browsers},   {"ArrowLeft", alt, once, browsers},
      {"Home", ctrl, once, browsers},    {"Backspace", ctrl, once, browsers}, {"Escape", meta, once, browsers},
      {"Enter", ctrl, once, browsers},   {"a", {true, true, true}, once, browsers},
  });
}

TEST(BrowserKeys, TabF11AndF12StayTheBrowsersSoThatNoKeyTrapsTheFocus) {
  expectAll({
      {"Tab", none, once, browsers},  {"Tab", none, held, browsers}, {"Tab", ctrl, once, browsers},
      {"F11", none, once, browsers},  {"F11", none, held, browsers}, {"F12", none, once, browsers},
      {"F12", ctrl, once, browsers},
  });
}

// Holding the keys sends repeats, and acting on each would flip the screen back and forth, so they
// are swallowed. Alt decides here even with ctrl down, whereas Enter with ctrl alone is left to
// the browser.
TEST(BrowserKeys, AltEnterTogglesFullScreenOnceAndNeverReachesTheGame) {
  expectAll({
      {"Enter", alt, once, fullScreen},
      {"Enter", alt, held, swallowed},
      {"Enter", altGr, once, fullScreen},
  });
}

// If the repeats were left to the browser, holding F5 would start the game's command and then
// reload the page.
TEST(BrowserKeys, AHeldCommandKeyActsOnceButIsStillKeptFromTheBrowser) {
  expectAll({
      {"F5", none, held, swallowed},      {"F1", none, held, swallowed},   {"F10", none, held, swallowed},
      {"ArrowUp", none, held, swallowed}, {"Enter", none, held, swallowed}, {"Escape", none, held, swallowed},
      // Typed characters and Backspace repeat as on a text console.
      {"x", none, held, game(KeyPress::typed('x'))},
      {"Backspace", none, held, game(KeyPress::typed('\b'))},
  });
}

}  // namespace
