/*
 * Turns a row of different balls into one number and back, as a mixed-base number whose bases run
 * 12, 11, 10 and down, while the balls not yet used stay in rising order.
 */
#include "share/shareArrangements.h"

#include <algorithm>

#include "rules/gameConstants.h"

namespace {

std::vector<int> allBalls() {
  std::vector<int> balls(ballCount);
  for (int b = 0; b < ballCount; ++b) balls[static_cast<std::size_t>(b)] = b;
  return balls;
}

}  // namespace

Arrangements::Arrangements(std::size_t length) : length_(length) {
  for (std::size_t i = 0; i < length; ++i) count_ *= static_cast<std::uint32_t>(ballCount - static_cast<int>(i));
  while ((1ull << bits_) < count_) ++bits_;
}

std::uint32_t Arrangements::numberOf(const std::vector<int>& balls) const {
  std::vector<int> left = allBalls();
  std::uint32_t number = 0;
  for (const int ball : balls) {
    const auto place = std::find(left.begin(), left.end(), ball);
    // For balls 1, 0 the places are 1 of twelve and 0 of eleven, so the number is 1 * 11 + 0 = 11.
    number = number * static_cast<std::uint32_t>(left.size()) + static_cast<std::uint32_t>(place - left.begin());
    left.erase(place);
  }
  return number;
}

std::vector<int> Arrangements::ballsOf(std::uint32_t number) const {
  std::vector<std::uint32_t> places(length_);
  // The last digit was added last, so it comes off first: 11 gives 11 % 11 = 0, then 1 % 12 = 1.
  for (std::size_t i = length_; i-- > 0;) {
    const auto choices = static_cast<std::uint32_t>(ballCount) - static_cast<std::uint32_t>(i);
    places[i] = number % choices;
    number /= choices;
  }
  std::vector<int> left = allBalls(), balls;
  for (const std::uint32_t place : places) {
    balls.push_back(left[place]);
    left.erase(left.begin() + place);
  }
  return balls;
}
