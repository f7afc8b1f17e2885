// Lines, boxes, pixels, circles, drawing strings and images. Boxes, outlines and straight lines
// along an axis are spans that fillRectangle writes a clipped row at a time; other lines, circles
// and images go a pixel at a time through put. Each operation adds what it changed once.
#include <algorithm>
#include <cstring>

#include "display/colourIndex.h"
#include "display/screen.h"
#include "display/drawString.h"
#include "display/ellipse.h"
#include "display/lineRaster.h"

namespace {
// Circles larger than this are not drawn: their arithmetic would not fit, and no such circle
// can be seen whole on the screen.
constexpr int maxRadiusPx = 16383;

// The index of the first of the `count` bytes from `row` on that is not `value` (`count` when
// all are), eight bytes at a time up to the word that differs.
std::size_t firstDiffering(const std::uint8_t* row, std::size_t count, std::uint8_t value) {
  const std::uint64_t repeated = std::uint64_t{0x0101010101010101u} * value;
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, row + i, sizeof word);
    if (word != repeated) break;
  }
  while (i < count && row[i] == value) ++i;
  return i;
}

// The index of the last of the `count` bytes from `row` on that is not `value`; one must be.
std::size_t lastDiffering(const std::uint8_t* row, std::size_t count, std::uint8_t value) {
  const std::uint64_t repeated = std::uint64_t{0x0101010101010101u} * value;
  std::size_t end = count;
  for (; end >= 8; end -= 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, row + end - 8, sizeof word);
    if (word != repeated) break;
  }
  while (row[end - 1] == value) --end;
  return end - 1;
}
}  // namespace

void Screen::markOrdered(const OrderedChanges& changes) {
  if (changes.any) {
    markChanged(std::min(changes.firstX, changes.lastX), std::min(changes.firstY, changes.lastY),
                std::max(changes.firstX, changes.lastX), std::max(changes.firstY, changes.lastY));
  }
}

// A line along an axis is the span between its ends, clipped; any other line goes pixel by
// pixel, and moves one way along each axis.
void Screen::rasterLine(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  if (x1 == x2 || y1 == y2) {
    fillRectangle(x1, y1, x2, y2, colour);
    return;
  }
  OrderedChanges changes;
  raster::forEachLinePixel(x1, y1, x2, y2, screenWidthPx, screenHeightPx, [&](int x, int y) {
    if (onScreen(x, y) && put(x, y, colour)) changes.add(x, y);
  });
  markOrdered(changes);
}

// Only the rows from the first to the last that differ are written, each whole, and they are
// what changed: the rows above and below already hold the colour. A span of one row is written,
// and changed, from its first to its last pixel that differs.
bool Screen::fillRectangle(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), screenWidthPx - 1);
  int top = std::max(std::min(y1, y2), 0);
  int bottom = std::min(std::max(y1, y2), screenHeightPx - 1);
  if (left > right || top > bottom) return false;
  const std::uint8_t value = colour & 15;
  const std::size_t width = static_cast<std::size_t>(right - left + 1);
  const auto row = [&](int y) { return pixels_.data() + offset(left, y); };
  if (width == 1) {
    // A column: one pass down it, the changed part from its first to its last changed pixel.
    OrderedChanges changes;
    for (int y = top; y <= bottom; ++y) {
      if (put(left, y, value)) changes.add(left, y);
    }
    markOrdered(changes);
    return changes.any;
  }
  if (top == bottom) {
    const std::size_t first = firstDiffering(row(top), width, value);
    if (first == width) return false;
    const std::size_t last = lastDiffering(row(top), width, value);
    std::memset(row(top) + first, value, last - first + 1);
    markChanged(left + static_cast<int>(first), top, left + static_cast<int>(last), top);
    return true;
  }
  const auto holdsColour = [&](int y) { return firstDiffering(row(y), width, value) == width; };
  while (top <= bottom && holdsColour(top)) ++top;
  if (top > bottom) return false;
  while (bottom > top && holdsColour(bottom)) --bottom;
  for (int y = top; y <= bottom; ++y) std::memset(row(y), value, width);
  markChanged(left, top, right, bottom);
  return true;
}

void Screen::setPixel(float x, float y, float colour) {
  draw_.colour = colourIndex(colour);
  const int px = roundHalfEven(x), py = roundHalfEven(y);
  if (onScreen(px, py) && put(px, py, draw_.colour)) markChanged(px, py, px, py);
}

void Screen::drawLine(float x1, float y1, float x2, float y2, float colour) {
  draw_.colour = colourIndex(colour);
  rasterLine(roundHalfEven(x1), roundHalfEven(y1), roundHalfEven(x2), roundHalfEven(y2), draw_.colour);
}

// The four sides as spans.
void Screen::drawBox(float x1, float y1, float x2, float y2, float colour) {
  draw_.colour = colourIndex(colour);
  const int left = roundHalfEven(x1), top = roundHalfEven(y1), right = roundHalfEven(x2), bottom = roundHalfEven(y2);
  fillRectangle(left, top, right, top, draw_.colour);
  fillRectangle(left, bottom, right, bottom, draw_.colour);
  fillRectangle(left, top, left, bottom, draw_.colour);
  fillRectangle(right, top, right, bottom, draw_.colour);
}

void Screen::fillBox(float x1, float y1, float x2, float y2, float colour) {
  draw_.colour = colourIndex(colour);
  fillRectangle(roundHalfEven(x1), roundHalfEven(y1), roundHalfEven(x2), roundHalfEven(y2), draw_.colour);
}

void Screen::drawCircle(float x, float y, float radius, float colour) {
  draw_.colour = colourIndex(colour);
  const int a = roundHalfEven(radius);
  if (a < 0 || a > maxRadiusPx) return;
  const int b = roundHalfEven(static_cast<float>(radius * aspectFactor));
  const int centreX = roundHalfEven(x);
  const int centreY = roundHalfEven(y);
  // Each mirrored quadrant moves one way along each axis.
  OrderedChanges quadrants[4];
  const auto plot = [&](OrderedChanges& changes, int px, int py) {
    if (onScreen(px, py) && put(px, py, draw_.colour)) changes.add(px, py);
  };
  for (const QuadrantPoint& p : ellipseQuadrant(a, b)) {
    plot(quadrants[0], centreX + p.dx, centreY + p.dy);
    plot(quadrants[1], centreX - p.dx, centreY + p.dy);
    plot(quadrants[2], centreX + p.dx, centreY - p.dy);
    plot(quadrants[3], centreX - p.dx, centreY - p.dy);
  }
  for (const OrderedChanges& changes : quadrants) markOrdered(changes);
}

void Screen::runDrawString(std::string_view commands) {
  runDrawCommands(commands, draw_, [this](const PenLine& line) { rasterLine(line.x1, line.y1, line.x2, line.y2, line.colour); });
}

// The rectangle is cut to the screen first: the image holds only pixels that exist.
Image Screen::captureImage(float x1, float y1, float x2, float y2) const {
  const int left = std::max(std::min(roundHalfEven(x1), roundHalfEven(x2)), 0);
  const int right = std::min(std::max(roundHalfEven(x1), roundHalfEven(x2)), screenWidthPx - 1);
  const int top = std::max(std::min(roundHalfEven(y1), roundHalfEven(y2)), 0);
  const int bottom = std::min(std::max(roundHalfEven(y1), roundHalfEven(y2)), screenHeightPx - 1);
  Image image;
  if (left > right || top > bottom) return image;
  image.widthPx = right - left + 1;
  image.heightPx = bottom - top + 1;
  image.pixels.reserve(static_cast<std::size_t>(image.widthPx) * static_cast<std::size_t>(image.heightPx));
  for (int y = top; y <= bottom; ++y) {
    const std::uint8_t* row = pixels_.data() + offset(left, y);
    image.pixels.insert(image.pixels.end(), row, row + (right - left + 1));
  }
  return image;
}

void Screen::putImage(float x, float y, const Image& image) {
  if (image.widthPx <= 0 || image.heightPx <= 0) return;
  if (image.pixels.size() < static_cast<std::size_t>(image.widthPx) * static_cast<std::size_t>(image.heightPx)) return;
  const long long left = roundHalfEven(x);
  const long long top = roundHalfEven(y);
  for (int row = 0; row < image.heightPx; ++row) {
    const long long screenY = top + row;
    if (screenY < 0 || screenY >= screenHeightPx) continue;
    const std::uint8_t* source = image.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(image.widthPx);
    const int first = static_cast<int>(std::clamp(-left, 0LL, static_cast<long long>(image.widthPx)));
    const int end = static_cast<int>(std::min<long long>(image.widthPx, screenWidthPx - left));
    OrderedChanges changes;
    for (int column = first; column < end; ++column) {
      const int x = static_cast<int>(left + column);
      if (put(x, static_cast<int>(screenY), source[column], PutMode::Xor)) changes.add(x, static_cast<int>(screenY));
    }
    markOrdered(changes);
  }
}
