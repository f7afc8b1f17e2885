#include "platform/web/inputMode.h"

InputMode inputModeOf(const Keyboard& keyboard) {
  if (keyboard.lineActive()) return InputMode::Line;
  if (keyboard.keyAwaited()) return InputMode::Key;
  return InputMode::None;
}
