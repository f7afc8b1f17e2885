#include "platform/web/inputMode.h"

InputMode inputModeOf(const Display& display, const Engine& engine) {
  if (display.lineActive()) return InputMode::Line;
  if (engine.waiting() == Engine::Waiting::Key) return InputMode::Key;
  return InputMode::None;
}
