#pragma once
// The rows of different balls of a finished weighing, each numbered, so that a code spends on a
// weighing's balls only the bits their arrangements need: the first ball's place among the
// twelve, then the second's among the eleven left, and so on, are the digits of one number.

#include <cstddef>
#include <cstdint>
#include <vector>

class Arrangements {
 public:
  // The rows of `length` (0..12) different balls of the twelve.
  explicit Arrangements(std::size_t length);
  // How many there are (12 x 11 = 132 for two balls, 479001600 for twelve).
  std::uint32_t count() const { return count_; }
  // The bits a number below count() takes.
  int bits() const { return bits_; }

  // The number of a row of `length` different balls 0..11.
  std::uint32_t numberOf(const std::vector<int>& balls) const;
  // The row of balls of a number below count().
  std::vector<int> ballsOf(std::uint32_t number) const;

 private:
  std::size_t length_;
  std::uint32_t count_ = 1;
  int bits_ = 0;
};
