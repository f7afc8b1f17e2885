#pragma once
// The sharp scaling of the software window, done on the CPU: the 640x350 screen of colour indices
// becomes 0xAARRGGBB pixels of a 4:3 viewport, as if it were first enlarged by whole numbers with
// nearest-neighbour and the result then scaled linearly to the viewport. Each output pixel is
// therefore one screen pixel's colour, or, at the edge between two screen pixels, a blend of the
// two (per axis). Only the part of the output that a changed screen rectangle reaches is redrawn.
// Pure: no SDL, no window.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/frame/viewport.h"
#include "display/display.h"

class SharpScaler {
 public:
  // Prepares the taps for a viewport (its area size and whole enlargements).
  void configure(const Viewport& viewport);
  const Viewport& viewport() const { return viewport_; }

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
  };
  static std::vector<Tap> taps(int outputPx, int sourcePx, int scale);
  // The output positions [begin, end) whose taps touch the screen positions [low, high].
  static void reach(const std::vector<Tap>& taps, int low, int high, int& begin, int& end);
  // Output columns [begin, end) of one screen row.
  void scaleRow(const std::uint8_t* sourceRow, int begin, int end, std::uint32_t* out) const;
  // Screen row `y` scaled over the columns being drawn, kept in one of two buffers so that the
  // output rows blending it with its neighbours scale it once.
  const std::uint32_t* scaledRow(const Framebuffer& pixels, int y, int begin, int end);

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
  std::array<std::vector<std::uint32_t>, 2> scaled_;
  std::array<int, 2> scaledY_{-1, -1};
  int scaledNewest_ = 0;
};
