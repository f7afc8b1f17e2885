#pragma once
// A share code's payload as a string of bits: fields of fixed widths written one after another,
// most significant bit first, and read back in the same order.

#include <cstddef>
#include <cstdint>
#include <vector>

using ShareBits = std::vector<bool>;

class BitWriter {
 public:
  // The low `width` bits of `value` (width 0..32).
  void put(std::uint32_t value, int width);
  const ShareBits& bits() const { return bits_; }

 private:
  ShareBits bits_;
};

class BitReader {
 public:
  explicit BitReader(const ShareBits& bits) : bits_(bits) {}
  // The next `width` bits as a number; past the end every bit reads 0 and `overran` is set.
  std::uint32_t take(int width);
  bool overran() const { return overran_; }
  // True when every bit has been read and none past the end.
  bool finished() const { return !overran_ && at_ == bits_.size(); }

 private:
  const ShareBits& bits_;
  std::size_t at_ = 0;
  bool overran_ = false;
};
