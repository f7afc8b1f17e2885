#pragma once
// The sharp scaling of the software window, done on the CPU: the 640x350 screen of colour indices
// becomes 0xAARRGGBB pixels of a 4:3 viewport, as if it were first enlarged by whole numbers with
// nearest-neighbour and the result then scaled linearly to the viewport. Each output pixel is
// therefore one screen pixel's colour, or, at the edge between two screen pixels, a blend of the
// two (per axis). Only the part of the output that a changed screen rectangle reaches is redrawn.
// Pure: no SDL, no window.
//
// A render plans the output rows first: each is a screen row scaled, or two blended, and a row
// equal to the one above it counts as that one. Consecutive output rows with the same content are
// one run, drawn once and stored to every row of the run. The row work takes the scalar path, or
// where this CPU has them a vector one (platform/frame/wideRows.h), with the same pixels.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/frame/viewport.h"
#include "display/display.h"
#include "platform/frame/wideRows.h"

enum class ScalerPath {
  Scalar,  // plain C++, every CPU and build
  Avx2,    // 256-bit vectors, where wideRows::available(VectorSet::Avx2)
  Avx512,  // 512-bit vectors, where wideRows::available(VectorSet::Avx512)
};

class SharpScaler {
 public:
  // The paths this build and this CPU can take, the fastest last.
  static std::vector<ScalerPath> availablePaths();

  // Prepares the taps for a viewport (its area size and whole enlargements), for the fastest
  // path or the one asked for (one of availablePaths()).
  void configure(const Viewport& viewport);
  void configure(const Viewport& viewport, ScalerPath path);
  const Viewport& viewport() const { return viewport_; }
  // The path renders take: the one configured, or the scalar one where a vector path cannot
  // serve the viewport (an output much narrower than the screen).
  ScalerPath path() const { return path_; }

  // Draws into `out` (pixels of an output whose rows are `pitchPx` apart, the viewport's area
  // placed at its x and y) every output pixel that depends on a screen pixel inside `changed`
  // (screen coordinates, clipped to the screen), and gives the output rectangle it drew, empty if
  // none.
  PixelRect render(const Framebuffer& pixels, PixelRect changed, std::uint32_t* out,
                   int pitchPx);

 private:
  // One output column or row: the two screen pixels it blends and the weight of the second
  // (0..256; 0 when both are the same pixel).
  struct Tap {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
    std::uint16_t weight = 0;
    bool operator==(const Tap&) const = default;
  };
  static std::vector<Tap> taps(int outputPx, int sourcePx, int scale);
  // The output positions [begin, end) whose taps touch the screen positions [low, high].
  static void reach(const std::vector<Tap>& taps, int low, int high, int& begin, int& end);
  // Output columns [begin, end) of one screen row, on the scalar path.
  void scaleRow(const std::uint8_t* sourceRow, int begin, int end, std::uint32_t* out) const;
  // Columns [begin, end) of every row of `targets` as the screen row `sourceRow` scaled, or as
  // two scaled rows blended.
  void writeScaled(const std::uint8_t* sourceRow, int begin, int end, std::span<std::uint32_t* const> targets) const;
  void writeBlended(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight, int begin,
                    int end, std::span<std::uint32_t* const> targets) const;
  // Columns [begin, end) of `source` copied to every row of `targets`.
  void copyToAll(const std::uint32_t* source, int begin, int end, std::span<std::uint32_t* const> targets) const;
  // A row that holds screen row `y` scaled over the columns being drawn, scaled now if none does.
  const std::uint32_t* scaledRow(const Framebuffer& pixels, int y, int begin, int end);
  // For output row v: the screen rows it shows (counting a row equal to the one above as that
  // one) and the weight of the second, 0 when it shows one row.
  Tap content(int v) const;
  wideRows::VectorSet vectorSet() const;

  ScalerPath path_ = ScalerPath::Scalar;
  wideRows::ColumnBlocks columnBlocks_;

  Viewport viewport_{};
  std::array<std::uint32_t, 256> palette_{};  // every byte value, by its low four bits
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  // The column taps again, one array per field, for the inner loop.
  std::vector<std::uint16_t> columnFirst_;
  std::vector<std::uint16_t> columnSecond_;
  std::vector<std::uint16_t> columnWeight_;
  // For each screen x, the last output column whose taps both lie at or left of x (-1: none).
  std::vector<int> lastColumnWithin_;
  // During a render, for each screen row, a row already drawn that holds it scaled (an output
  // row or a spare row), or null.
  std::vector<const std::uint32_t*> heldRows_;
  // During a render, for each screen row, the first row of its run of equal rows.
  std::vector<std::uint16_t> sameAs_;
  std::vector<std::uint32_t*> targets_;  // the output rows of the run being drawn
  // Screen rows scaled for blending before any output row holds them; a blend needs two.
  std::array<std::vector<std::uint32_t>, 2> spareRows_;
  std::array<int, 2> spareY_{-1, -1};  // the screen row each spare row holds, -1: none
  int spareNext_ = 0;
};
