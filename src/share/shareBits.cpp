/*
 * Appends and reads fields bit by bit, so both sides must use the same widths in the same order: 5
 * in width 4 is 0101.
 */
#include "share/shareBits.h"

void BitWriter::put(std::uint32_t value, int width) {
  for (int bit = width - 1; bit >= 0; --bit) bits_.push_back(((value >> bit) & 1u) != 0);
}

std::uint32_t BitReader::take(int width) {
  std::uint32_t value = 0;
  for (int i = 0; i < width; ++i) {
    bool bit = false;
    if (at_ < bits_.size()) {
      bit = bits_[at_++];
    } else {
      overran_ = true;
    }
    value = (value << 1) | (bit ? 1u : 0u);
  }
  return value;
}
