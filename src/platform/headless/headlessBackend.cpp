#include "platform/headless/headlessBackend.h"

#include <algorithm>

void HeadlessBackend::present(Screen& screen) {
  if (!screen.takeChangedRect().empty()) ++presents_;
}

void HeadlessBackend::waitForEvents(Keyboard& keyboard, std::optional<std::uint64_t> deadlineUs) {
  if (script_.empty() || (deadlineUs && script_.front().atUs > *deadlineUs)) {
    if (deadlineUs) {
      nowUs_ = std::max(nowUs_, *deadlineUs);
    } else {
      starved_ = true;
    }
    return;
  }
  nowUs_ = std::max(nowUs_, script_.front().atUs);
  while (!script_.empty() && script_.front().atUs <= nowUs_) {
    const Event event = script_.front();
    script_.pop_front();
    if (event.key) {
      keyboard.pressKey(*event.key);
    } else {
      quit_ = true;
    }
  }
}

void HeadlessBackend::scriptKey(KeyPress key, std::uint64_t afterUs) {
  script_.push_back(Event{lastScriptedUs() + afterUs, key});
}

void HeadlessBackend::scriptQuit(std::uint64_t afterUs) {
  script_.push_back(Event{lastScriptedUs() + afterUs, std::nullopt});
}
