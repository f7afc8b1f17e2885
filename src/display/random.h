#pragma once
// The random generator of the game: uniform reals in [0, 1) from a fixed seed until it is reseeded
// from the clock, or, for tests and scripts, a given list of values in turn.

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

class RandomSource {
 public:
  // A uniform real in [0, 1).
  float unit();
  void reseedFromClock();
  // Tests: unit returns these values in turn (cycling), and reseedFromClock does nothing.
  void script(std::vector<float> values);
  // Every value unit gives from now on is also added to `log`, in order (null: none is).
  void keepDraws(std::vector<float>* log) { drawLog_ = log; }

 private:
  float draw();

  std::mt19937 generator_{20240521u};
  std::vector<float> scripted_;
  std::size_t scriptedNext_ = 0;
  std::vector<float>* drawLog_ = nullptr;
};
