#include "platform/sdl/keyTranslation.h"

#include <SDL_keyboard.h>
#include <SDL_keycode.h>

namespace {

// SDL's key codes of the keys in the table of named keys (keyPress.h).
struct SdlNamedKey {
  SDL_Keycode keycode;
  std::string_view name;
};

constexpr SdlNamedKey sdlNamedKeys[] = {
    {SDLK_F1, "F1"},          {SDLK_F2, "F2"},          {SDLK_F3, "F3"},            {SDLK_F4, "F4"},
    {SDLK_F5, "F5"},          {SDLK_F6, "F6"},          {SDLK_F7, "F7"},            {SDLK_F8, "F8"},
    {SDLK_F9, "F9"},          {SDLK_F10, "F10"},        {SDLK_F11, "F11"},          {SDLK_F12, "F12"},
    {SDLK_UP, "ArrowUp"},     {SDLK_DOWN, "ArrowDown"}, {SDLK_LEFT, "ArrowLeft"},   {SDLK_RIGHT, "ArrowRight"},
    {SDLK_HOME, "Home"},      {SDLK_END, "End"},        {SDLK_PAGEUP, "PageUp"},    {SDLK_PAGEDOWN, "PageDown"},
    {SDLK_INSERT, "Insert"},  {SDLK_DELETE, "Delete"},  {SDLK_RETURN, "Enter"},     {SDLK_KP_ENTER, "Enter"},
    {SDLK_ESCAPE, "Escape"},  {SDLK_BACKSPACE, "Backspace"}, {SDLK_TAB, "Tab"},
};

KeyAction game(KeyPress key) { return KeyAction{KeyAction::Kind::Game, key}; }

}  // namespace

KeyAction translateKeyDown(std::int32_t sdlKeycode, std::uint16_t sdlModifiers, KeyRepeat repeat) {
  const bool alt = (sdlModifiers & KMOD_ALT) != 0;
  const bool enter = sdlKeycode == SDLK_RETURN || sdlKeycode == SDLK_KP_ENTER;
  if (alt && enter) {
    if (repeat == KeyRepeat::Yes) return {};
    return KeyAction{KeyAction::Kind::ToggleFullScreen, {}};
  }
  for (const SdlNamedKey& sdlKey : sdlNamedKeys) {
    if (sdlKey.keycode != sdlKeycode) continue;
    const NamedKey* key = namedKey(sdlKey.name);
    if (!key || (repeat == KeyRepeat::Yes && key->repeats == KeyRepeat::No)) return {};
    return game(key->press);
  }
  return {};
}

std::vector<KeyPress> translateText(std::string_view utf8) {
  std::vector<KeyPress> keys;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes of a multi-byte sequence are all 0x80 or above, so skipping them skips the character.
    if (byte >= 0x20 && byte < 0x7F) keys.push_back(KeyPress::typed(c));
  }
  return keys;
}
