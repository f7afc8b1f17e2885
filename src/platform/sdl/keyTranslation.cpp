#include "platform/sdl/keyTranslation.h"

#include <SDL_keyboard.h>
#include <SDL_keycode.h>

namespace {

struct ScanKey {
  SDL_Keycode keycode;
  std::uint8_t scanCode;
};

// The PC scan codes of the keys that type no character.
constexpr ScanKey scanKeys[] = {
    {SDLK_F1, 59},      {SDLK_F2, 60},       {SDLK_F3, 61},     {SDLK_F4, 62},
    {SDLK_F5, 63},      {SDLK_F6, 64},       {SDLK_F7, 65},     {SDLK_F8, 66},
    {SDLK_F9, 67},      {SDLK_F10, 68},      {SDLK_F11, 133},   {SDLK_F12, 134},
    {SDLK_UP, 72},      {SDLK_DOWN, 80},     {SDLK_LEFT, 75},   {SDLK_RIGHT, 77},
    {SDLK_HOME, 71},    {SDLK_END, 79},      {SDLK_PAGEUP, 73}, {SDLK_PAGEDOWN, 81},
    {SDLK_INSERT, 82},  {SDLK_DELETE, 83},
};

struct CharacterKey {
  SDL_Keycode keycode;
  char character;
  KeyRepeat repeats;
};

constexpr CharacterKey characterKeys[] = {
    {SDLK_RETURN, '\r', KeyRepeat::No},    {SDLK_KP_ENTER, '\r', KeyRepeat::No},
    {SDLK_ESCAPE, 27, KeyRepeat::No},      {SDLK_BACKSPACE, '\b', KeyRepeat::Yes},
    {SDLK_TAB, '\t', KeyRepeat::Yes},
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
  for (const ScanKey& key : scanKeys) {
    if (key.keycode != sdlKeycode) continue;
    if (repeat == KeyRepeat::Yes) return {};
    return game(KeyPress::scan(key.scanCode));
  }
  for (const CharacterKey& key : characterKeys) {
    if (key.keycode != sdlKeycode) continue;
    if (repeat == KeyRepeat::Yes && key.repeats == KeyRepeat::No) return {};
    return game(KeyPress::typed(key.character));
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
