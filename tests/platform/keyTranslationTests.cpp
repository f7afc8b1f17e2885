// What the window makes of key events before the game sees them.
#include <gtest/gtest.h>

#include <SDL_keyboard.h>
#include <SDL_keycode.h>

#include "platform/sdl/keyTranslation.h"

// Key presses reach the game by two routes, and these tests pin down which route handles what.
// translateKeyDown turns function keys, arrows and control keys into game keys, Alt+Enter into a
// full-screen toggle, and leaves letters and digits alone, since translateText delivers those as
// characters; handling them in both would enter them twice. Results are compared as whole
// KeyAction values. This printer lets googletest show a mismatch in readable form, with the
// character as a number because many are control codes; it stays outside the unnamed namespace so
// that googletest finds it through its argument's type.
void PrintTo(const KeyAction& action, std::ostream* out) {
  *out << "kind " << static_cast<int>(action.kind) << " character " << int{action.key.character}
       << " scan " << int{action.key.scanCode};
}

namespace {

KeyAction game(KeyPress key) { return KeyAction{KeyAction::Kind::Game, key}; }
// A default KeyAction is the expected result for a key press that must do nothing.
const KeyAction ignore{};

struct KeyCase {
  const char* name;
  SDL_Keycode keycode;
  // SDL's KMOD bits, 0 when no modifier is held.
  std::uint16_t modifiers;
  KeyRepeat repeat;
  KeyAction expected;
};

// The codes run on from F1 at 59 to F10 at 68, so F3 is 61, but F11 and F12 jump to 133 and 134
// and can't be reached by counting on.
TEST(KeyTranslation, GivesEachKeyItsScanCodeOrCharacter) {
  const KeyCase cases[] = {
      {"F1", SDLK_F1, 0, KeyRepeat::No, game(KeyPress::scan(59))},
      {"F2", SDLK_F2, 0, KeyRepeat::No, game(KeyPress::scan(60))},
      {"F9", SDLK_F9, 0, KeyRepeat::No, game(KeyPress::scan(67))},
      {"F10", SDLK_F10, 0, KeyRepeat::No, game(KeyPress::scan(68))},
      {"F11", SDLK_F11, 0, KeyRepeat::No, game(KeyPress::scan(133))},
      {"F12", SDLK_F12, 0, KeyRepeat::No, game(KeyPress::scan(134))},
      {"up", SDLK_UP, 0, KeyRepeat::No, game(KeyPress::scan(72))},
      {"down", SDLK_DOWN, 0, KeyRepeat::No, game(KeyPress::scan(80))},
      {"left", SDLK_LEFT, 0, KeyRepeat::No, game(KeyPress::scan(75))},
      {"right", SDLK_RIGHT, 0, KeyRepeat::No, game(KeyPress::scan(77))},
      {"shifted F3 is still F3", SDLK_F3, KMOD_LSHIFT, KeyRepeat::No, game(KeyPress::scan(61))},
      {"Enter", SDLK_RETURN, 0, KeyRepeat::No, game(KeyPress::typed('\r'))},
      {"keypad Enter", SDLK_KP_ENTER, 0, KeyRepeat::No, game(KeyPress::typed('\r'))},
      {"Backspace", SDLK_BACKSPACE, 0, KeyRepeat::No, game(KeyPress::typed('\b'))},
      {"Escape", SDLK_ESCAPE, 0, KeyRepeat::No, game(KeyPress::typed(27))},
      {"Tab", SDLK_TAB, 0, KeyRepeat::No, game(KeyPress::typed('\t'))},
      {"a letter comes as text", SDLK_a, 0, KeyRepeat::No, ignore},
      {"a digit comes as text", SDLK_3, 0, KeyRepeat::No, ignore},
      {"a modifier alone is nothing", SDLK_LSHIFT, KMOD_LSHIFT, KeyRepeat::No, ignore},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(translateKeyDown(c.keycode, c.modifiers, c.repeat), c.expected);
  }
}

TEST(KeyTranslation, AltEnterTogglesFullScreenAndNeverReachesTheGame) {
  // The key stays empty, so the comparison also fails if the toggle carries an Enter along.
  const KeyAction toggle{KeyAction::Kind::ToggleFullScreen, {}};
  EXPECT_EQ(translateKeyDown(SDLK_RETURN, KMOD_LALT, KeyRepeat::No), toggle);
  EXPECT_EQ(translateKeyDown(SDLK_RETURN, KMOD_RALT, KeyRepeat::No), toggle);
  EXPECT_EQ(translateKeyDown(SDLK_KP_ENTER, KMOD_LALT, KeyRepeat::No), toggle);
  // Holding the keys toggles once, not on every repeat.
  EXPECT_EQ(translateKeyDown(SDLK_RETURN, KMOD_LALT, KeyRepeat::Yes), ignore);
}

// Backspace is the one key here that still acts when held; the others count once per press.
TEST(KeyTranslation, AutoRepeatNeverRepeatsACommandOrFunctionKey) {
  const KeyCase cases[] = {
      {"F1", SDLK_F1, 0, KeyRepeat::Yes, ignore},
      {"F10", SDLK_F10, 0, KeyRepeat::Yes, ignore},
      {"F12", SDLK_F12, 0, KeyRepeat::Yes, ignore},
      {"up", SDLK_UP, 0, KeyRepeat::Yes, ignore},
      {"Enter", SDLK_RETURN, 0, KeyRepeat::Yes, ignore},
      {"Escape", SDLK_ESCAPE, 0, KeyRepeat::Yes, ignore},
      {"Backspace repeats like typing", SDLK_BACKSPACE, 0, KeyRepeat::Yes,
       game(KeyPress::typed('\b'))},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(translateKeyDown(c.keycode, c.modifiers, c.repeat), c.expected);
  }
}

TEST(KeyTranslation, TypedTextKeepsPrintableAsciiAndDropsOtherCharactersWhole) {
  // Collects the characters of all keys made from the text, checking on the way that each has scan
  // code 0, which marks it as typed and not as a function key.
  const auto characters = [](std::string_view utf8) {
    std::string result;
    for (const KeyPress key : translateText(utf8)) {
      EXPECT_EQ(key.scanCode, 0);
      result += key.character;
    }
    return result;
  };
  EXPECT_EQ(characters("a"), "a");
  EXPECT_EQ(characters("Hi 3,~"), "Hi 3,~");
  // Both bytes of this character must go; letting either through would type a stray character.
  EXPECT_EQ(characters("\xC3\xA9"), "");          // é
  // The literal is split before b because a hex escape takes in every hex digit after it, and b is
  // one.
  EXPECT_EQ(characters("a\xE2\x82\xAC" "b"), "ab");  // a, the euro sign, b
  // Tab is dropped as text because it already arrives through translateKeyDown.
  EXPECT_EQ(characters("\x7F\x01\t"), "");
  EXPECT_EQ(characters(""), "");
}

}  // namespace
