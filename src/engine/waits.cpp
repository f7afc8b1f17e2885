#include "engine/waits.h"

#include <algorithm>

Wait::Result PauseWait::advance(Engine& engine, std::uint64_t nowUs) {
  if (!started_) {
    started_ = true;
    countStartUs_ = nowUs;
  } else if (nowUs > countStartUs_) {
    const std::uint64_t due = std::min<std::uint64_t>((nowUs - countStartUs_) / countPeriodUs,
                                                      static_cast<std::uint64_t>(remaining_));
    engine.countBoundaries(due);
    remaining_ -= static_cast<int>(due);
    countStartUs_ += due * countPeriodUs;
  }
  if (remaining_ == 0) return {Outcome::Done};
  if (engine.boundary()) return {Outcome::Interrupt};
  return {Outcome::BlockTime, countStartUs_ + static_cast<std::uint64_t>(remaining_) * countPeriodUs};
}

Wait::Result KeyWait::advance(Engine& engine, std::uint64_t) {
  if (engine.boundary()) return {Outcome::Interrupt};
  key_ = engine.keyboard().pollKey();
  if (!key_.empty()) return {Outcome::Done};
  return {Outcome::BlockInput};
}

Wait::Result LineWait::advance(Engine& engine, std::uint64_t) {
  if (!started_) {
    if (engine.boundary()) return {Outcome::Interrupt};
    display_.beginLine(prompt_, question_, lineEnd_);
    started_ = true;
    reading_ = true;
  }
  if (auto line = display_.continueLine()) {
    line_ = std::move(*line);
    reading_ = false;
    return {Outcome::Done};
  }
  return {Outcome::BlockInput};
}
