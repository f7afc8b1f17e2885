/*
 * Scales the palette-indexed screen to 32-bit pixels by sampling a whole-number enlargement of it
 * linearly, so that colours mix just where an output pixel straddles two screen pixels.
 * configure() turns the viewport into one tap per output column and row and must run before
 * render(), which uses those tables and two row buffers to redraw the output pixels that a changed
 * rectangle reaches. changedRect() finds such a rectangle from two frames.
 */
#include "platform/sdl/sharpScaler.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/palette.h"

namespace {

std::uint32_t opaque(std::uint8_t index) { return 0xFF000000u | egaPalette[index & 0x0Fu]; }

// Linear blend of two colours, `weight` (0..256) of the second.
std::uint32_t blend(std::uint32_t first, std::uint32_t second, std::uint32_t weight) {
  // A weight above 256 would make this wrap around. As both weights add up to 256, red and blue
  // can share a multiplication: the largest sum, 0xFF00FF * 256 = 0xFF00FF00, still fits 32 bits.
  // Black and white at weight 128 give 255 * 128 >> 8 = 127 per channel.
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t redBlue =
      (((first & 0xFF00FFu) * keep + (second & 0xFF00FFu) * weight) >> 8) & 0xFF00FFu;
  const std::uint32_t green =
      (((first & 0x00FF00u) * keep + (second & 0x00FF00u) * weight) >> 8) & 0x00FF00u;
  return 0xFF000000u | redBlue | green;
}

}  // namespace

// For 2 source pixels, scale 2 and 5 output pixels the enlargement is 4 wide: outputs 0 and 1 read
// source 0, output 2 falls at 1.5 and blends sources 0 and 1 at weight 128, outputs 3 and 4 read
// source 1.
std::vector<SharpScaler::Tap> SharpScaler::taps(int outputPx, int sourcePx, int scale) {
  std::vector<Tap> result(static_cast<std::size_t>(std::max(0, outputPx)));
  const std::int64_t enlargedPx = static_cast<std::int64_t>(sourcePx) * scale;
  for (int u = 0; u < outputPx; ++u) {
    // The centre of output pixel u, in enlarged pixels: (u + 1/2) * enlarged / output - 1/2.
    const std::int64_t numerator = (2 * u + 1) * enlargedPx - outputPx;
    const std::int64_t denominator = 2 * static_cast<std::int64_t>(outputPx);
    std::int64_t first = 0;
    std::int64_t weight = 0;
    if (numerator > 0) {
      first = numerator / denominator;
      weight = ((numerator % denominator) * 256 + denominator / 2) / denominator;
    }
    const std::int64_t second = std::min(first + 1, enlargedPx - 1);
    Tap& tap = result[static_cast<std::size_t>(u)];
    tap.first = static_cast<std::uint16_t>(std::min(first, enlargedPx - 1) / scale);
    tap.second = static_cast<std::uint16_t>(second / scale);
    tap.weight = tap.first == tap.second ? 0 : static_cast<std::uint16_t>(weight);
    // reach() counts both pixels of a tap as used, so a weight rounded to 0 or 256 is reduced to
    // the one pixel it really reads, which also spares the blend.
    if (tap.weight == 0) tap.second = tap.first;
    if (tap.weight == 256) tap = Tap{tap.second, tap.second, 0};
  }
  return result;
}

void SharpScaler::configure(const Viewport& viewport) {
  viewport_ = viewport;
  for (std::size_t i = 0; i < palette_.size(); ++i) palette_[i] = opaque(static_cast<std::uint8_t>(i));
  columns_ = taps(viewport.area.widthPx, screenWidthPx, viewport.scaleX);
  rows_ = taps(viewport.area.heightPx, screenHeightPx, viewport.scaleY);
  rowFirst_.assign(columns_.size(), 0);
  rowSecond_.assign(columns_.size(), 0);
}

// low and high are inclusive, end is exclusive. Taps never step backwards, so the matches form one
// run: in the example at taps(), source pixel 1 gives begin 2 and end 5. Shrinking can leave a
// source pixel that no tap reads, hence the empty result.
void SharpScaler::reach(const std::vector<Tap>& taps, int low, int high, int& begin, int& end) {
  begin = static_cast<int>(taps.size());
  end = 0;
  for (int i = 0; i < static_cast<int>(taps.size()); ++i) {
    const Tap& tap = taps[static_cast<std::size_t>(i)];
    if (tap.second >= low && tap.first <= high) {
      begin = std::min(begin, i);
      end = i + 1;
    }
  }
  if (end <= begin) begin = end = 0;
}

void SharpScaler::scaleRow(const std::uint8_t* sourceRow, int begin, int end,
                           std::uint32_t* out) const {
  for (int u = begin; u < end; ++u) {
    const Tap& tap = columns_[static_cast<std::size_t>(u)];
    const std::uint32_t first = palette_[sourceRow[tap.first] & 0x0Fu];
    out[u] = tap.weight == 0 ? first
                             : blend(first, palette_[sourceRow[tap.second] & 0x0Fu], tap.weight);
  }
}

PixelRect SharpScaler::render(const Framebuffer& pixels, PixelRect changed, std::uint32_t* out,
                              int pitchPx) {
  const int x0 = std::max(0, changed.xPx);
  const int y0 = std::max(0, changed.yPx);
  const int x1 = std::min(screenWidthPx, changed.xPx + changed.widthPx) - 1;
  const int y1 = std::min(screenHeightPx, changed.yPx + changed.heightPx) - 1;
  if (x1 < x0 || y1 < y0) return {};
  int columnBegin = 0, columnEnd = 0, rowBegin = 0, rowEnd = 0;
  reach(columns_, x0, x1, columnBegin, columnEnd);
  reach(rows_, y0, y1, rowBegin, rowEnd);
  if (columnEnd == columnBegin || rowEnd == rowBegin) return {};

  const PixelRect& area = viewport_.area;
  // The row buffers are filled only between columnBegin and columnEnd and from this frame, so
  // nothing in them may be reused from an earlier call.
  int firstRowLoaded = -1;
  int secondRowLoaded = -1;
  for (int v = rowBegin; v < rowEnd; ++v) {
    const Tap& tap = rows_[static_cast<std::size_t>(v)];
    // Scaled rows are reused while consecutive output rows come from the same screen rows.
    if (tap.first != firstRowLoaded) {
      // Moving down from a blend of rows 0 and 1 to row 1 alone, row 1 is already scaled in the
      // second buffer; swapping saves scaling it again.
      if (tap.first == secondRowLoaded) {
        rowFirst_.swap(rowSecond_);
        secondRowLoaded = -1;
      } else {
        scaleRow(pixels.data() + tap.first * screenWidthPx, columnBegin, columnEnd,
                 rowFirst_.data());
      }
      firstRowLoaded = tap.first;
    }
    std::uint32_t* target =
        out + static_cast<std::ptrdiff_t>(area.yPx + v) * pitchPx + area.xPx;
    if (tap.weight == 0) {
      std::memcpy(target + columnBegin, rowFirst_.data() + columnBegin,
                  sizeof(std::uint32_t) * static_cast<std::size_t>(columnEnd - columnBegin));
      continue;
    }
    if (tap.second != secondRowLoaded) {
      scaleRow(pixels.data() + tap.second * screenWidthPx, columnBegin, columnEnd,
               rowSecond_.data());
      secondRowLoaded = tap.second;
    }
    for (int u = columnBegin; u < columnEnd; ++u) {
      const std::size_t i = static_cast<std::size_t>(u);
      target[u] = blend(rowFirst_[i], rowSecond_[i], tap.weight);
    }
  }
  return PixelRect{area.xPx + columnBegin, area.yPx + rowBegin, columnEnd - columnBegin,
                   rowEnd - rowBegin};
}

// Whole rows are compared first to find top and bottom, then each row in between is searched only
// outside the left and right found so far. Changes at (10,5) and (3,7) give x 3, y 5, width 8,
// height 3; equal frames give an empty rectangle.
PixelRect changedRect(const Framebuffer& before, const Framebuffer& after) {
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < screenHeightPx; ++y) {
    const std::size_t offset = static_cast<std::size_t>(y) * screenWidthPx;
    if (std::memcmp(before.data() + offset, after.data() + offset, screenWidthPx) != 0) {
      if (top < 0) top = y;
      bottom = y;
    }
  }
  if (top < 0) return {};
  int left = screenWidthPx;
  int right = -1;
  for (int y = top; y <= bottom; ++y) {
    const std::size_t offset = static_cast<std::size_t>(y) * screenWidthPx;
    for (int x = 0; x < left; ++x) {
      if (before[offset + x] != after[offset + x]) left = x;
    }
    for (int x = screenWidthPx - 1; x > right; --x) {
      if (before[offset + x] != after[offset + x]) right = x;
    }
  }
  return PixelRect{left, top, right - left + 1, bottom - top + 1};
}
