#include <chrono>

#include "screen/display/display.h"

float Display::randomUnit() {
  if (!scriptedRandom_.empty()) {
    const float value = scriptedRandom_[scriptedNext_];
    scriptedNext_ = (scriptedNext_ + 1) % scriptedRandom_.size();
    return value;
  }
  // generate_canonical can round up to 1.0 in float; draw again then, so the result stays below 1.
  for (;;) {
    const float value = std::generate_canonical<float, 24>(generator_);
    if (value < 1.0f) return value;
  }
}

void Display::reseedFromClock() {
  if (!scriptedRandom_.empty()) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
  std::seed_seq seed{static_cast<std::uint32_t>(micros), static_cast<std::uint32_t>(micros >> 32)};
  generator_.seed(seed);
}

void Display::scriptRandom(std::vector<float> values) {
  scriptedRandom_ = std::move(values);
  scriptedNext_ = 0;
}
