#include "harness.h"

Harness::Harness(bool boot) {
  if (boot) program.boot();
}

Engine::Blocked Harness::settle() {
  last = program.engine.runUntilBlocked(backend);
  return last;
}

bool Harness::runUntilInput(int maxPauses) {
  for (int i = 0; i <= maxPauses; ++i) {
    settle();
    if (last.reason != Engine::Blocked::Reason::Time) return true;
    backend.setNowUs(last.deadlineUs);
  }
  return false;
}

bool Harness::runPauses(int pauses) {
  settle();
  for (int i = 0; i < pauses; ++i) {
    if (last.reason != Engine::Blocked::Reason::Time) return false;
    backend.setNowUs(last.deadlineUs);
    settle();
  }
  return last.reason == Engine::Blocked::Reason::Time;
}

void Harness::advanceUs(std::uint64_t us) {
  const std::uint64_t until = backend.nowUs() + us;
  settle();
  while (last.reason == Engine::Blocked::Reason::Time && last.deadlineUs <= until) {
    backend.setNowUs(last.deadlineUs);
    settle();
  }
  backend.setNowUs(until);
  settle();
}

void Harness::type(const std::string& text) {
  for (char c : text) press(KeyPress::typed(c));
}

void Harness::answer(const std::string& line) {
  type(line + "\r");
  runUntilInput();
}
