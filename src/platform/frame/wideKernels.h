#pragma once
// Inside the wide row work (wideRows.h): the walk over a row's blocks that both vector sets use,
// and each set's kernels, compiled for their own target in avx512Rows.cpp and avx2Rows.cpp.

#include <algorithm>

#include "platform/frame/wideRows.h"

#ifdef TWELVEBALLS_WIDE_ROWS

namespace wideRows {

// The columns of a block and the screen pixels of its window, per set.
constexpr int blockColumns(VectorSet set) { return set == VectorSet::Avx512 ? 16 : 8; }
constexpr int windowPx(VectorSet set) { return set == VectorSet::Avx512 ? 64 : 16; }

// The lanes (bit i for column i) of block `block`, `columns` wide, that lie in [begin, end).
inline unsigned blockLanes(int block, int columns, int begin, int end) {
  const int low = std::max(0, begin - block * columns);
  const int high = std::min(columns, end - block * columns);
  return ((1u << high) - 1) & ~((1u << low) - 1);
}

// Calls work(block, lanes) for each block, `columns` wide, that holds columns of [begin, end):
// the lanes are worked out only for the first and the last block, the loop between them is the
// hot one. Inlined always, so that the vector work is inlined into a caller of its own target.
template <typename Work>
[[gnu::always_inline]] inline void eachBlock(int columns, int begin, int end, const Work& work) {
  if (end <= begin) return;
  const int first = begin / columns;
  const int last = (end - 1) / columns;
  work(first, blockLanes(first, columns, begin, end));
  if (last == first) return;
  const unsigned all = (1u << columns) - 1;
  for (int block = first + 1; block < last; ++block) work(block, all);
  work(last, blockLanes(last, columns, begin, end));
}

// One vector set's kernels, as wideRows.h describes them; each set's file defines its own.
struct Kernels {
  bool (*available)();
  void (*scaleRow)(const ColumnBlocks& blocks, const std::array<std::uint32_t, 16>& colours,
                   const std::uint8_t* source, int begin, int end, std::span<std::uint32_t* const> targets);
  void (*blendRows)(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight, int begin,
                    int end, std::span<std::uint32_t* const> targets);
  void (*copyRow)(const std::uint32_t* source, int begin, int end, std::uint32_t* target);
};
extern const Kernels avx512Kernels;
extern const Kernels avx2Kernels;

}  // namespace wideRows

#endif
