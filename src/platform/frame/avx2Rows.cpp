// The wide row work with 256-bit vectors (AVX2): blocks of 8 columns, for CPUs without AVX-512.
// The same steps as avx512Rows.cpp; the colours come from two 8-colour shuffles, chosen by bit 3
// of the index, and the first and last block of a row are stored and read through lane masks.
#include "platform/frame/wideKernels.h"

#ifdef TWELVEBALLS_WIDE_ROWS

#include <immintrin.h>

#define AVX2 __attribute__((target("avx2")))

namespace wideRows {

namespace avx2 {

bool available() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

namespace {

constexpr int columns = blockColumns(VectorSet::Avx2);
constexpr unsigned allLanes = (1u << columns) - 1;

// The lanes as a vector mask: all ones in lane i when bit i is set.
AVX2 inline __m256i laneMask(unsigned lanes) {
  const __m256i bits = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
  return _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(static_cast<int>(lanes)), bits), bits);
}

AVX2 inline void storePixels(std::uint32_t* at, unsigned lanes, __m256i pixels) {
  if (lanes == allLanes) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), pixels);
  } else {
    _mm256_maskstore_epi32(reinterpret_cast<int*>(at), laneMask(lanes), pixels);
  }
}

// Only the lanes asked for are read: a row's last block may reach past the row.
AVX2 inline __m256i loadPixels(const std::uint32_t* at, unsigned lanes) {
  if (lanes == allLanes) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  return _mm256_maskload_epi32(reinterpret_cast<const int*>(at), laneMask(lanes));
}

// a + floor((b-a)*w/256) per 16-bit lane, from twice the weight (see avx512Rows.cpp).
AVX2 inline __m256i blendWords(__m256i a, __m256i b, __m256i twiceWeight) {
  return _mm256_add_epi16(a, _mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(b, a), 7), twiceWeight));
}

AVX2 inline __m256i blendBytes(__m256i a, __m256i b, __m256i lowWeights, __m256i highWeights) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low = blendWords(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), lowWeights);
  const __m256i high = blendWords(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), highWeights);
  return _mm256_packus_epi16(low, high);
}

// The colours of the 8 indices in the low bytes of `indices` (their low four bits).
struct Palette {
  __m256i low;   // colours 0-7
  __m256i high;  // colours 8-15

  AVX2 __m256i operator()(__m128i indices) const {
    const __m256i index = _mm256_cvtepu8_epi32(indices);
    const __m256i fromLow = _mm256_permutevar8x32_epi32(low, index);
    const __m256i fromHigh = _mm256_permutevar8x32_epi32(high, index);
    const __m256 eight = _mm256_castsi256_ps(_mm256_slli_epi32(index, 28));  // bit 3 as the sign
    return _mm256_castps_si256(_mm256_blendv_ps(_mm256_castsi256_ps(fromLow), _mm256_castsi256_ps(fromHigh), eight));
  }
};

struct ScaledBlock {
  const std::uint16_t* windowStart;
  const std::uint8_t* blends;
  const std::uint8_t* first;
  const std::uint8_t* second;
  const std::uint16_t* weights;
  const std::uint8_t* source;
  Palette palette;

  AVX2 __m256i operator()(std::size_t block, unsigned) const {
    const __m128i window = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + windowStart[block]));
    const __m128i firstIndex =
        _mm_shuffle_epi8(window, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(first + columns * block)));
    const __m256i pixels = palette(firstIndex);
    if (!blends[block]) return pixels;
    const __m128i secondIndex =
        _mm_shuffle_epi8(window, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(second + columns * block)));
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(firstIndex, secondIndex)) & 0xFF) == 0xFF) return pixels;
    const __m256i* blockWeights = reinterpret_cast<const __m256i*>(weights + 4 * columns * block);
    return blendBytes(pixels, palette(secondIndex), _mm256_loadu_si256(blockWeights), _mm256_loadu_si256(blockWeights + 1));
  }
};

// Stores what `make` gives for each block into the rows of `targets`, two rows a pass.
template <typename Make>
AVX2 inline void storeBlocks(int begin, int end, const Make& make, std::span<std::uint32_t* const> targets) {
  for (std::size_t row = 0; row + 1 < targets.size(); row += 2) {
    std::uint32_t* first = targets[row];
    std::uint32_t* second = targets[row + 1];
    eachBlock(columns, begin, end, [&](int block, unsigned lanes) AVX2 {
      const __m256i pixels = make(static_cast<std::size_t>(block), lanes);
      storePixels(first + block * columns, lanes, pixels);
      storePixels(second + block * columns, lanes, pixels);
    });
  }
  if (targets.size() % 2 == 0) return;
  std::uint32_t* last = targets.back();
  eachBlock(columns, begin, end, [&](int block, unsigned lanes) AVX2 {
    storePixels(last + block * columns, lanes, make(static_cast<std::size_t>(block), lanes));
  });
}

struct BlendedBlock {
  const std::uint32_t* upper;
  const std::uint32_t* lower;
  __m256i twiceWeight;

  AVX2 __m256i operator()(std::size_t block, unsigned lanes) const {
    const std::size_t column = block * columns;
    return blendBytes(loadPixels(upper + column, lanes), loadPixels(lower + column, lanes), twiceWeight, twiceWeight);
  }
};

}  // namespace

AVX2 void scaleRow(const ColumnBlocks& blocks, const std::array<std::uint32_t, 16>& colours,
                   const std::uint8_t* source, int begin, int end, std::span<std::uint32_t* const> targets) {
  const auto* palette = reinterpret_cast<const __m256i*>(colours.data());
  const ScaledBlock scaled{blocks.windowStart.data(), blocks.blends.data(), blocks.first.data(), blocks.second.data(),
                           blocks.weights.data(), source,
                           Palette{_mm256_loadu_si256(palette), _mm256_loadu_si256(palette + 1)}};
  storeBlocks(begin, end, scaled, targets);
}

AVX2 void blendRows(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight, int begin,
                    int end, std::span<std::uint32_t* const> targets) {
  storeBlocks(begin, end, BlendedBlock{upper, lower, _mm256_set1_epi16(static_cast<short>(2 * weight))}, targets);
}

AVX2 void copyRow(const std::uint32_t* source, int begin, int end, std::uint32_t* target) {
  eachBlock(columns, begin, end, [&](int block, unsigned lanes) AVX2 {
    const int column = block * columns;
    storePixels(target + column, lanes, loadPixels(source + column, lanes));
  });
}

}  // namespace avx2

const Kernels avx2Kernels{avx2::available, avx2::scaleRow, avx2::blendRows, avx2::copyRow};

}  // namespace wideRows

#endif
