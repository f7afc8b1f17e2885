/*
 * Turns per-column pixel taps into the shuffle offsets and weights of one vector set, and passes
 * row work on to that set's kernels. scaleRow takes the set from the blocks, because their layout
 * depends on it; the other calls are told which set to use.
 */
#include "platform/frame/wideRows.h"

#include <algorithm>

#include "platform/frame/wideKernels.h"

namespace wideRows {

ColumnBlocks columnBlocks(std::span<const std::uint16_t> first, std::span<const std::uint16_t> second,
                          std::span<const std::uint16_t> weight, int screenWidthPx, VectorSet set) {
  constexpr int mostColumns = 16;
  const int perBlock = set == VectorSet::Avx512 ? mostColumns : 8;
  const int window = set == VectorSet::Avx512 ? 64 : 16;
  ColumnBlocks blocks;
  blocks.set = set;
  const int columns = static_cast<int>(first.size());
  const int count = (columns + perBlock - 1) / perBlock;
  for (int block = 0; block < count; ++block) {
    const int begin = block * perBlock;
    // Near the right edge the window is pulled left so that it ends within the row: with 640
    // screen pixels and a window of 64, a block whose first pixel is 630 starts at 576 and has
    // offset 54.
    const int start = std::min<int>(first[static_cast<std::size_t>(begin)], screenWidthPx - window);
    bool blends = false;
    std::array<std::uint16_t, mostColumns> twiceWeight{};
    for (int c = begin; c < begin + perBlock; ++c) {
      // The last block is filled to full width by repeating the last column with weight 0: 20
      // columns in blocks of 16 leave 12 such lanes.
      const std::size_t column = static_cast<std::size_t>(std::min(c, columns - 1));
      const int a = first[column] - start;
      const int b = second[column] - start;
      // Blocks already built are dropped as well, and the empty result carries the default set,
      // whichever was asked for.
      if (a < 0 || b >= window) return {};
      const int w = c < columns ? weight[column] : 0;
      blends = blends || w != 0;
      twiceWeight[static_cast<std::size_t>(c - begin)] = static_cast<std::uint16_t>(2 * w);
      blocks.first.push_back(static_cast<std::uint8_t>(a));
      blocks.second.push_back(static_cast<std::uint8_t>(b));
    }
    // Byte j of the block is channel j % 4 of column j / 4; a 128-bit lane widens its bytes 0-7
    // into the low half's words and 8-15 into the high half's.
    for (const int half : {0, 8}) {
      // With 8 columns the words belong to columns 0, 1, 4, 5 and then 2, 3, 6, 7, four words
      // each.
      for (int word = 0; word < 2 * perBlock; ++word) {
        const int byte = (word / 8) * 16 + half + word % 8;
        blocks.weights.push_back(twiceWeight[static_cast<std::size_t>(byte / 4)]);
      }
    }
    blocks.windowStart.push_back(static_cast<std::uint16_t>(start));
    blocks.blends.push_back(blends ? 1 : 0);
  }
  return blocks;
}

#ifdef TWELVEBALLS_WIDE_ROWS

namespace {

const Kernels& kernels(VectorSet set) { return set == VectorSet::Avx512 ? avx512Kernels : avx2Kernels; }

}  // namespace

bool available(VectorSet set) { return kernels(set).available(); }

void scaleRow(const ColumnBlocks& blocks, const std::array<std::uint32_t, 16>& colours,
              const std::uint8_t* source, int begin, int end, std::span<std::uint32_t* const> targets) {
  kernels(blocks.set).scaleRow(blocks, colours, source, begin, end, targets);
}

void blendRows(VectorSet set, const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight,
               int begin, int end, std::span<std::uint32_t* const> targets) {
  kernels(set).blendRows(upper, lower, weight, begin, end, targets);
}

void copyRow(VectorSet set, const std::uint32_t* source, int begin, int end, std::uint32_t* target) {
  kernels(set).copyRow(source, begin, end, target);
}

#else

bool available(VectorSet) { return false; }

#endif

}  // namespace wideRows
