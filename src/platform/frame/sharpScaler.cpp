#include "platform/frame/sharpScaler.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/frame/palette.h"

namespace {

// Two pixels a store: the runs fill most of the output.
void fillColour(std::uint32_t* out, int count, std::uint32_t colour) {
  const std::uint64_t two = (std::uint64_t{colour} << 32) | colour;
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    std::memcpy(out + i, &two, sizeof two);
    std::memcpy(out + i + 2, &two, sizeof two);
  }
  for (; i < count; ++i) out[i] = colour;
}

// The last x at or after `x` up to which the row has the byte at `x`, compared eight bytes at a
// time.
int sameRunEnd(const std::uint8_t* row, int x) {
  const std::uint64_t repeated = std::uint64_t{0x0101010101010101u} * row[x];
  int next = x + 1;
  while (next + 8 <= screenWidthPx) {
    std::uint64_t word = 0;
    std::memcpy(&word, row + next, sizeof word);
    const std::uint64_t differs = word ^ repeated;
    if (differs != 0) {
      const int skipped = std::endian::native == std::endian::little ? std::countr_zero(differs) / 8
                                                                     : std::countl_zero(differs) / 8;
      return next + skipped - 1;
    }
    next += 8;
  }
  while (next < screenWidthPx && row[next] == row[x]) ++next;
  return next - 1;
}

// Linear blend of two colours, `weight` (0..256) of the second.
std::uint32_t blend(std::uint32_t first, std::uint32_t second, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t redBlue =
      (((first & 0xFF00FFu) * keep + (second & 0xFF00FFu) * weight) >> 8) & 0xFF00FFu;
  const std::uint32_t green =
      (((first & 0x00FF00u) * keep + (second & 0x00FF00u) * weight) >> 8) & 0x00FF00u;
  return 0xFF000000u | redBlue | green;
}

// Output row = upper and lower rows blended, `weight` (1..255) of the lower, a byte (one channel)
// at a time: the same sum per channel as blend, in 16 bits, which the compiler does many bytes at
// a time. Equal pixels blend to themselves, so no pixel needs a test.
void blendRows(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t* out, int count,
               std::uint32_t weight) {
  const auto* a = reinterpret_cast<const std::uint8_t*>(upper);
  const auto* b = reinterpret_cast<const std::uint8_t*>(lower);
  auto* target = reinterpret_cast<std::uint8_t*>(out);
  const auto keep = static_cast<std::uint16_t>(256 - weight);
  const auto take = static_cast<std::uint16_t>(weight);
  const std::size_t bytes = sizeof(std::uint32_t) * static_cast<std::size_t>(count);
  for (std::size_t i = 0; i < bytes; ++i) {
    target[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(a[i] * keep + b[i] * take) >> 8);
  }
}

}  // namespace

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
    if (tap.weight == 0) tap.second = tap.first;
    if (tap.weight == 256) tap = Tap{tap.second, tap.second, 0};
  }
  return result;
}

std::vector<ScalerPath> SharpScaler::availablePaths() {
  std::vector<ScalerPath> paths{ScalerPath::Scalar};
  if (wideRows::available(wideRows::VectorSet::Avx2)) paths.push_back(ScalerPath::Avx2);
  if (wideRows::available(wideRows::VectorSet::Avx512)) paths.push_back(ScalerPath::Avx512);
  return paths;
}

void SharpScaler::configure(const Viewport& viewport) { configure(viewport, availablePaths().back()); }

void SharpScaler::configure(const Viewport& viewport, ScalerPath path) {
  viewport_ = viewport;
  const std::array<std::uint32_t, 16>& colours = opaqueColours(PixelLayout::Argb);
  for (std::size_t i = 0; i < palette_.size(); ++i) palette_[i] = colours[i & 0x0Fu];
  columns_ = taps(viewport.area.widthPx, screenWidthPx, viewport.scaleX);
  rows_ = taps(viewport.area.heightPx, screenHeightPx, viewport.scaleY);
  columnFirst_.clear();
  columnSecond_.clear();
  columnWeight_.clear();
  for (const Tap& tap : columns_) {
    columnFirst_.push_back(tap.first);
    columnSecond_.push_back(tap.second);
    columnWeight_.push_back(tap.weight);
  }
  // Columns are in order and each tap's second is its first or the pixel after it, so the
  // columns lying wholly at or left of x end at one place.
  lastColumnWithin_.assign(screenWidthPx, -1);
  for (std::size_t u = 0; u < columns_.size(); ++u) {
    for (int x = columns_[u].second; x < screenWidthPx; ++x) lastColumnWithin_[static_cast<std::size_t>(x)] = static_cast<int>(u);
  }
  for (auto& row : spareRows_) row.assign(columns_.size(), 0);
  heldRows_.assign(screenHeightPx, nullptr);
  sameAs_.assign(screenHeightPx, 0);
  targets_.reserve(rows_.size());
  path_ = ScalerPath::Scalar;
  columnBlocks_ = {};
  if (path != ScalerPath::Scalar) {
    path_ = path;
    if (wideRows::available(vectorSet())) {
      columnBlocks_ = wideRows::columnBlocks(columnFirst_, columnSecond_, columnWeight_, screenWidthPx, vectorSet());
    }
    if (columnBlocks_.windowStart.empty()) path_ = ScalerPath::Scalar;
  }
}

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

// Walks the row by runs of equal screen pixels: every output column whose two taps lie inside
// one run is that run's colour (a fill), and only the columns between two runs blend.
void SharpScaler::scaleRow(const std::uint8_t* sourceRow, int begin, int end, std::uint32_t* out) const {
  int u = begin;
  while (u < end) {
    const std::size_t column = static_cast<std::size_t>(u);
    const int x = columnFirst_[column];
    const std::uint8_t a = sourceRow[x];
    const std::uint8_t b = sourceRow[columnSecond_[column]];
    if (a != b) {
      out[u] = blend(palette_[a], palette_[b], columnWeight_[column]);
      ++u;
      continue;
    }
    // A run that ends at this pixel (text has many) is one column: no run to look for.
    const int next = columnSecond_[column] + 1;
    if (next >= screenWidthPx || sourceRow[next] != a) {
      out[u] = palette_[a];
      ++u;
      continue;
    }
    const int runEnd = sameRunEnd(sourceRow, columnSecond_[column]);
    const int fillEnd = std::min(end, lastColumnWithin_[static_cast<std::size_t>(runEnd)] + 1);
    fillColour(out + u, fillEnd - u, palette_[a]);
    u = fillEnd;
  }
}

// A row holding screen row y scaled over the columns being drawn: an output row drawn earlier in
// this render from it, else one of the two spare rows, scaled now.
const std::uint32_t* SharpScaler::scaledRow(const Framebuffer& pixels, int y, int begin, int end) {
  const std::uint32_t*& held = heldRows_[static_cast<std::size_t>(y)];
  if (held) return held;
  // The spare row taken may hold another screen row, which then has no holder any more.
  const std::size_t slot = static_cast<std::size_t>(spareNext_);
  spareNext_ = 1 - spareNext_;
  std::uint32_t* spare = spareRows_[slot].data();
  if (spareY_[slot] >= 0 && heldRows_[static_cast<std::size_t>(spareY_[slot])] == spare) {
    heldRows_[static_cast<std::size_t>(spareY_[slot])] = nullptr;
  }
  spareY_[slot] = y;
  writeScaled(pixels.data() + static_cast<std::ptrdiff_t>(y) * screenWidthPx, begin, end, {&spare, 1});
  held = spare;
  return held;
}

#ifdef TWELVEBALLS_WIDE_ROWS
// The wide path stores each vector straight into the first rows of a run, and copies the rest
// from the first, which is still in the nearest cache: a store to many rows at once would keep
// more partly written lines open than that cache holds.
constexpr std::size_t directRows = 2;
#endif

void SharpScaler::writeScaled(const std::uint8_t* sourceRow, int begin, int end,
                              std::span<std::uint32_t* const> targets) const {
#ifdef TWELVEBALLS_WIDE_ROWS
  if (path_ != ScalerPath::Scalar) {
    wideRows::scaleRow(columnBlocks_, opaqueColours(PixelLayout::Argb), sourceRow, begin, end,
                       targets.first(std::min(targets.size(), directRows)));
    copyToAll(targets[0], begin, end, targets.subspan(std::min(targets.size(), directRows)));
    return;
  }
#endif
  scaleRow(sourceRow, begin, end, targets[0]);
  copyToAll(targets[0], begin, end, targets.subspan(1));
}

void SharpScaler::writeBlended(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight,
                               int begin, int end, std::span<std::uint32_t* const> targets) const {
#ifdef TWELVEBALLS_WIDE_ROWS
  if (path_ != ScalerPath::Scalar) {
    wideRows::blendRows(vectorSet(), upper, lower, weight, begin, end, targets.first(std::min(targets.size(), directRows)));
    copyToAll(targets[0], begin, end, targets.subspan(std::min(targets.size(), directRows)));
    return;
  }
#endif
  blendRows(upper + begin, lower + begin, targets[0] + begin, end - begin, weight);
  copyToAll(targets[0], begin, end, targets.subspan(1));
}

void SharpScaler::copyToAll(const std::uint32_t* source, int begin, int end,
                            std::span<std::uint32_t* const> targets) const {
  for (std::uint32_t* target : targets) {
#ifdef TWELVEBALLS_WIDE_ROWS
    if (path_ != ScalerPath::Scalar) {
      wideRows::copyRow(vectorSet(), source, begin, end, target);
      continue;
    }
#endif
    std::memcpy(target + begin, source + begin, sizeof(std::uint32_t) * static_cast<std::size_t>(end - begin));
  }
}

wideRows::VectorSet SharpScaler::vectorSet() const {
  return path_ == ScalerPath::Avx2 ? wideRows::VectorSet::Avx2 : wideRows::VectorSet::Avx512;
}

SharpScaler::Tap SharpScaler::content(int v) const {
  const Tap& tap = rows_[static_cast<std::size_t>(v)];
  const std::uint16_t first = sameAs_[tap.first];
  const std::uint16_t second = sameAs_[tap.second];
  if (first == second) return Tap{first, first, 0};
  return Tap{first, second, tap.weight};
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

  // What an earlier render drew may hold other columns or other screen contents.
  std::fill(heldRows_.begin(), heldRows_.end(), nullptr);
  spareY_ = {-1, -1};
  const int lowY = rows_[static_cast<std::size_t>(rowBegin)].first;
  const int highY = rows_[static_cast<std::size_t>(rowEnd - 1)].second;
  for (int y = lowY; y <= highY; ++y) {
    const std::uint8_t* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * screenWidthPx;
    const bool likeAbove = y > lowY && std::memcmp(row - screenWidthPx, row, screenWidthPx) == 0;
    sameAs_[static_cast<std::size_t>(y)] = likeAbove ? sameAs_[static_cast<std::size_t>(y - 1)] : static_cast<std::uint16_t>(y);
  }
  const PixelRect& area = viewport_.area;
  for (int v = rowBegin; v < rowEnd;) {
    const Tap shown = content(v);
    targets_.clear();
    for (; v < rowEnd && content(v) == shown; ++v) {
      targets_.push_back(out + static_cast<std::ptrdiff_t>(area.yPx + v) * pitchPx + area.xPx);
    }
    if (shown.weight == 0) {
      // A row scaled already (a spare one, for a blend above) is copied, not scaled again.
      if (const std::uint32_t* held = heldRows_[shown.first]) {
        copyToAll(held, columnBegin, columnEnd, targets_);
      } else {
        writeScaled(pixels.data() + static_cast<std::ptrdiff_t>(shown.first) * screenWidthPx, columnBegin,
                    columnEnd, targets_);
      }
      heldRows_[shown.first] = targets_[0];
    } else {
      const std::uint32_t* upper = scaledRow(pixels, shown.first, columnBegin, columnEnd);
      const std::uint32_t* lower = scaledRow(pixels, shown.second, columnBegin, columnEnd);
      writeBlended(upper, lower, shown.weight, columnBegin, columnEnd, targets_);
    }
  }
  return PixelRect{area.xPx + columnBegin, area.yPx + rowBegin, columnEnd - columnBegin,
                   rowEnd - rowBegin};
}
