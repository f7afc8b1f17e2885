#pragma once
// The sharp scaler's row work with 512-bit vectors (AVX-512 F, BW, VL and VBMI), chosen at run
// time: the horizontal scaling of a screen row, 16 output columns at a time, the vertical blend of
// two scaled rows and the copy of a row. The results are bit for bit those of the scalar code in
// sharpScaler.cpp. Built only where the compiler can target these instructions for one function
// and the stack keeps their alignment (x86-64 outside Windows: MinGW's GCC does not align the
// stack for spills of 64-byte vectors), where TWELVEBALLS_WIDE_ROWS is defined; elsewhere only
// `available` (false) and the column blocks exist, and the scaler stays on its scalar path.
//
// The columns are cut into blocks of 16. A block reads one window of 64 screen pixels: the two
// screen pixels of each of its columns are byte shuffles (vpermb) of that window, their colours a
// dword shuffle (vpermd) of the 16 colours, and the blend (a*(256-w) + b*w) >> 8 per channel,
// which is a + floor((b-a)*w/256), is done in 16-bit lanes as the high half of (b-a)*128 times
// 2w, only in blocks where some column has two different pixels.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#if defined(__x86_64__) && !defined(_WIN32) && (defined(__GNUC__) || defined(__clang__))
#define TWELVEBALLS_WIDE_ROWS 1
#endif

namespace wideRows {

// Whether this build and this CPU can take the wide path.
bool available();

// The column taps of one viewport as blocks of 16 columns.
struct ColumnBlocks {
  std::vector<std::uint16_t> windowStart;  // per block: first screen x of its 64-pixel window
  std::vector<std::uint8_t> blends;        // per block: 1 when some column has a weight
  std::vector<std::uint8_t> first;         // per block, 16 bytes: each column's first pixel in the window
  std::vector<std::uint8_t> second;        // per block, 16 bytes: the second pixel
  // Per block, 64 words: twice each column's weight, once per channel, in the order in which
  // widening the block's 64 bytes to words puts the channels (the low then the high half of each
  // 128-bit lane).
  std::vector<std::uint16_t> weights;
};

// The blocks of the columns whose taps are given field by field; empty (no blocks) when some
// block's pixels do not fit one window (an output much narrower than the screen).
ColumnBlocks columnBlocks(std::span<const std::uint16_t> first, std::span<const std::uint16_t> second,
                          std::span<const std::uint16_t> weight, int screenWidthPx);

#ifdef TWELVEBALLS_WIDE_ROWS
// Output columns [begin, end) of the screen row `source` scaled, written to each of the rows in
// `targets` (which share no memory with each other or with `source`).
void scaleRow(const ColumnBlocks& blocks, const std::array<std::uint32_t, 16>& colours,
              const std::uint8_t* source, int begin, int end, std::span<std::uint32_t* const> targets);

// Columns [begin, end) of `upper` and `lower` blended, `weight` (1..255) of the lower, written to
// each row of `targets`.
void blendRows(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight, int begin,
               int end, std::span<std::uint32_t* const> targets);

// Columns [begin, end) of `source` copied to `target`.
void copyRow(const std::uint32_t* source, int begin, int end, std::uint32_t* target);
#endif

}  // namespace wideRows
