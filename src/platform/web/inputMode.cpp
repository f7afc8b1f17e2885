#include "platform/web/inputMode.h"

InputMode inputModeOf(const Keyboard& keyboard, const Engine& engine) {
  if (keyboard.lineActive()) return InputMode::Line;
  if (engine.waiting() == Engine::Waiting::Key) return InputMode::Key;
  return InputMode::None;
}
