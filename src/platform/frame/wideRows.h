#pragma once
// The sharp scaler's row work with vectors, chosen at run time: 512-bit ones (AVX-512 F, BW, VL
// and VBMI) or 256-bit ones (AVX2): the horizontal scaling of a screen row, 16 or 8 output
// columns at a time, the vertical blend of two scaled rows and the copy of a row. The results are
// bit for bit those of the scalar code in sharpScaler.cpp. Built only where the compiler can
// target these instructions for one function and the stack keeps their alignment (x86-64 outside
// Windows: MinGW's GCC does not align the stack for spills of 32- and 64-byte vectors), where
// TWELVEBALLS_WIDE_ROWS is defined; elsewhere only `available` (false) and the column blocks
// exist, and the scaler stays on its scalar path.
//
// The columns are cut into blocks of 16 (8). A block reads one window of 64 (16) screen pixels:
// the two screen pixels of each of its columns are byte shuffles (vpermb, pshufb) of that window,
// their colours a dword shuffle (vpermd; with AVX2 two, of 8 colours each) of the 16 colours.
// The blend (a*(256-w) + b*w) >> 8 per channel, which is a + floor((b-a)*w/256), is done in
// 16-bit lanes as the high half of (b-a)*128 times 2w, only in blocks where some column has two
// different pixels.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#if defined(__x86_64__) && !defined(_WIN32) && (defined(__GNUC__) || defined(__clang__))
#define TWELVEBALLS_WIDE_ROWS 1
#endif

namespace wideRows {

enum class VectorSet {
  Avx2,    // 256-bit vectors, blocks of 8 columns
  Avx512,  // 512-bit vectors, blocks of 16 columns
};

// Whether this build and this CPU can take the wide path with `set`.
bool available(VectorSet set);

// The column taps of one viewport as blocks, for one vector set.
struct ColumnBlocks {
  VectorSet set = VectorSet::Avx512;
  std::vector<std::uint16_t> windowStart;  // per block: first screen x of its window
  std::vector<std::uint8_t> blends;        // per block: 1 when some column has a weight
  std::vector<std::uint8_t> first;         // per block, a byte a column: its first pixel in the window
  std::vector<std::uint8_t> second;        // per block, a byte a column: the second pixel
  // Per block, a word a channel: twice each column's weight, in the order in which widening the
  // block's bytes to words puts the channels (the low then the high half of each 128-bit lane).
  std::vector<std::uint16_t> weights;
};

// The blocks of the columns whose taps are given field by field; empty (no blocks) when some
// block's pixels do not fit one window (an output much narrower than the screen).
ColumnBlocks columnBlocks(std::span<const std::uint16_t> first, std::span<const std::uint16_t> second,
                          std::span<const std::uint16_t> weight, int screenWidthPx, VectorSet set);

#ifdef TWELVEBALLS_WIDE_ROWS
// Output columns [begin, end) of the screen row `source` scaled, written to each of the rows in
// `targets` (which share no memory with each other or with `source`), with the blocks' set.
void scaleRow(const ColumnBlocks& blocks, const std::array<std::uint32_t, 16>& colours,
              const std::uint8_t* source, int begin, int end, std::span<std::uint32_t* const> targets);

// Columns [begin, end) of `upper` and `lower` blended, `weight` (1..255) of the lower, written to
// each row of `targets`.
void blendRows(VectorSet set, const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight,
               int begin, int end, std::span<std::uint32_t* const> targets);

// Columns [begin, end) of `source` copied to `target`.
void copyRow(VectorSet set, const std::uint32_t* source, int begin, int end, std::uint32_t* target);
#endif

}  // namespace wideRows
