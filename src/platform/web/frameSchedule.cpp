#include "platform/web/frameSchedule.h"

std::optional<int> timerDelayMs(const Engine::Blocked& blocked, std::uint64_t nowUs) {
  if (blocked.reason != Engine::Blocked::Reason::Time) return std::nullopt;
  if (blocked.deadlineUs <= nowUs) return 0;
  return static_cast<int>((blocked.deadlineUs - nowUs + 999) / 1000);
}
