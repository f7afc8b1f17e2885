// The wide row work with 512-bit vectors (AVX-512 F, BW, VL and VBMI): blocks of 16 columns.
#include "platform/frame/wideKernels.h"

#ifdef TWELVEBALLS_WIDE_ROWS

#include <immintrin.h>

// GCC 12 takes the intrinsics' own "undefined" vectors (a variable initialised from itself) for
// uninitialised ones.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#define WIDE __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi")))

namespace wideRows {

namespace avx512 {

bool available() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi");
}

namespace {

constexpr int columns = blockColumns(VectorSet::Avx512);

// a + floor((b-a)*w/256) per 16-bit lane, from twice the weight: (b-a)*128 fits a signed word
// and so does 2w, and the high half of their product is floor((b-a)*w*256 / 65536).
WIDE inline __m512i blendWords(__m512i a, __m512i b, __m512i twiceWeight) {
  return _mm512_add_epi16(a, _mm512_mulhi_epi16(_mm512_slli_epi16(_mm512_sub_epi16(b, a), 7), twiceWeight));
}

// The same per byte, widened to 16-bit lanes and packed back; the weights as in ColumnBlocks.
WIDE inline __m512i blendBytes(__m512i a, __m512i b, __m512i lowWeights, __m512i highWeights) {
  const __m512i zero = _mm512_setzero_si512();
  const __m512i low = blendWords(_mm512_unpacklo_epi8(a, zero), _mm512_unpacklo_epi8(b, zero), lowWeights);
  const __m512i high = blendWords(_mm512_unpackhi_epi8(a, zero), _mm512_unpackhi_epi8(b, zero), highWeights);
  return _mm512_packus_epi16(low, high);
}

WIDE inline __m128i loadBytes(const std::uint8_t* bytes) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

// One block of a screen row scaled: its 16 pixels. The tables are held as plain pointers, which
// the stores into the output cannot be taken to change.
struct ScaledBlock {
  const std::uint16_t* windowStart;
  const std::uint8_t* blends;
  const std::uint8_t* first;
  const std::uint8_t* second;
  const std::uint16_t* weights;
  const std::uint8_t* source;
  __m512i palette;

  WIDE __m512i operator()(std::size_t block, __mmask16) const {
    const __m512i window = _mm512_loadu_si512(source + windowStart[block]);
    const __m128i firstIndex = _mm512_castsi512_si128(
        _mm512_permutexvar_epi8(_mm512_zextsi128_si512(loadBytes(first + 16 * block)), window));
    const __m512i pixels = _mm512_permutexvar_epi32(_mm512_cvtepu8_epi32(firstIndex), palette);
    if (!blends[block]) return pixels;
    const __m128i secondIndex = _mm512_castsi512_si128(
        _mm512_permutexvar_epi8(_mm512_zextsi128_si512(loadBytes(second + 16 * block)), window));
    if (_mm_cmpneq_epi8_mask(firstIndex, secondIndex) == 0) return pixels;
    const __m512i others = _mm512_permutexvar_epi32(_mm512_cvtepu8_epi32(secondIndex), palette);
    return blendBytes(pixels, others, _mm512_loadu_si512(weights + 64 * block), _mm512_loadu_si512(weights + 64 * block + 32));
  }
};

// Stores what `make` gives for each block into the rows of `targets`, two rows a pass.
template <typename Make>
WIDE inline void storeBlocks(int begin, int end, const Make& make, std::span<std::uint32_t* const> targets) {
  for (std::size_t row = 0; row + 1 < targets.size(); row += 2) {
    std::uint32_t* first = targets[row];
    std::uint32_t* second = targets[row + 1];
    eachBlock(columns, begin, end, [&](int block, __mmask16 lanes) WIDE {
      const __m512i pixels = make(static_cast<std::size_t>(block), lanes);
      _mm512_mask_storeu_epi32(first + block * columns, lanes, pixels);
      _mm512_mask_storeu_epi32(second + block * columns, lanes, pixels);
    });
  }
  if (targets.size() % 2 == 0) return;
  std::uint32_t* last = targets.back();
  eachBlock(columns, begin, end, [&](int block, __mmask16 lanes) WIDE {
    _mm512_mask_storeu_epi32(last + block * columns, lanes, make(static_cast<std::size_t>(block), lanes));
  });
}

// One block of two scaled rows blended.
struct BlendedBlock {
  const std::uint32_t* upper;
  const std::uint32_t* lower;
  __m512i twiceWeight;

  // Only the lanes asked for are read: a row's last block may reach past the row.
  WIDE __m512i operator()(std::size_t block, __mmask16 lanes) const {
    const std::size_t column = block * columns;
    return blendBytes(_mm512_maskz_loadu_epi32(lanes, upper + column), _mm512_maskz_loadu_epi32(lanes, lower + column),
                      twiceWeight, twiceWeight);
  }
};

}  // namespace

WIDE void scaleRow(const ColumnBlocks& blocks, const std::array<std::uint32_t, 16>& colours,
                   const std::uint8_t* source, int begin, int end, std::span<std::uint32_t* const> targets) {
  const ScaledBlock scaled{blocks.windowStart.data(), blocks.blends.data(), blocks.first.data(), blocks.second.data(),
                           blocks.weights.data(), source, _mm512_loadu_si512(colours.data())};
  storeBlocks(begin, end, scaled, targets);
}

WIDE void blendRows(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight, int begin,
                    int end, std::span<std::uint32_t* const> targets) {
  storeBlocks(begin, end, BlendedBlock{upper, lower, _mm512_set1_epi16(static_cast<short>(2 * weight))}, targets);
}

WIDE void copyRow(const std::uint32_t* source, int begin, int end, std::uint32_t* target) {
  eachBlock(columns, begin, end, [&](int block, __mmask16 lanes) WIDE {
    const int column = block * columns;
    _mm512_mask_storeu_epi32(target + column, lanes, _mm512_maskz_loadu_epi32(lanes, source + column));
  });
}

}  // namespace avx512

const Kernels avx512Kernels{avx512::available, avx512::scaleRow, avx512::blendRows, avx512::copyRow};

}  // namespace wideRows

#endif
