/*
 * Draws from a Mersenne Twister, or from the scripted list while that is not empty. Both sources
 * pass through unit, which is where values are logged.
 */
#include "display/random.h"

#include <chrono>

float RandomSource::unit() {
  const float value = draw();
  if (drawLog_) drawLog_->push_back(value);
  return value;
}

float RandomSource::draw() {
  if (!scripted_.empty()) {
    const float value = scripted_[scriptedNext_];
    // Three values are read at 0, 1, 2, then 0 again.
    scriptedNext_ = (scriptedNext_ + 1) % scripted_.size();
    return value;
  }
  // generate_canonical can round up to 1.0 in float; draw again then, so the result stays below 1.
  for (;;) {
    const float value = std::generate_canonical<float, 24>(generator_);
    if (value < 1.0f) return value;
  }
}

void RandomSource::reseedFromClock() {
  if (!scripted_.empty()) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
  // The low and the high 32 bits of the count both enter the seed.
  std::seed_seq seed{static_cast<std::uint32_t>(micros), static_cast<std::uint32_t>(micros >> 32)};
  generator_.seed(seed);
}

// An empty list switches back to the generator, which scripted draws did not advance.
void RandomSource::script(std::vector<float> values) {
  scripted_ = std::move(values);
  scriptedNext_ = 0;
}
