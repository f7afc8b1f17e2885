// Lines, boxes, pixels, circles, drawing strings and images. Every pixel goes through plot except
// those of filled boxes, which fillRectangle writes a clipped row at a time.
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
}  // namespace

// The line walk may pass pixels off the screen when the line was not cut, so the clipping is left
// to plot.
void Screen::rasterLine(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  raster::forEachLinePixel(x1, y1, x2, y2, screenWidthPx, screenHeightPx, [&](int x, int y) { plot(x, y, colour); });
}

// Takes the corners in any order and cuts them to the screen: x from 700 to -5 becomes 0 to 639. A
// rectangle wholly to the right, say 650 to 700, gives left 650 and right 639 and is dropped as
// empty.
void Screen::fillRectangle(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), screenWidthPx - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), screenHeightPx - 1);
  if (left > right || top > bottom) return;
  // Already clipped, so each row is written whole; a row counts as changed only when a pixel of
  // it differs, as through plot.
  const std::uint8_t value = colour & 15;
  const std::size_t width = static_cast<std::size_t>(right - left + 1);
  for (int y = top; y <= bottom; ++y) {
    std::uint8_t* row = pixels_.data() + static_cast<std::size_t>(y) * screenWidthPx + static_cast<std::size_t>(left);
    // The comparison needs the old pixels, so it must come before the memset. A row with any
    // difference is marked over its full clipped width.
    if (std::any_of(row, row + width, [&](std::uint8_t p) { return p != value; })) markChanged(left, y, right, y);
    std::memset(row, value, width);
  }
}

// The colour is kept in the drawing state even when the pixel itself falls off the screen; the
// other drawing calls here that take a colour do the same.
void Screen::setPixel(float x, float y, float colour) {
  draw_.colour = colourIndex(colour);
  plot(roundHalfEven(x), roundHalfEven(y), draw_.colour);
}

void Screen::drawLine(float x1, float y1, float x2, float y2, float colour) {
  draw_.colour = colourIndex(colour);
  rasterLine(roundHalfEven(x1), roundHalfEven(y1), roundHalfEven(x2), roundHalfEven(y2), draw_.colour);
}

// Each corner pixel is drawn by two of the four lines. That does no harm because plot copies here;
// with XOR the second write would undo the first.
void Screen::drawBox(float x1, float y1, float x2, float y2, float colour) {
  draw_.colour = colourIndex(colour);
  const int left = roundHalfEven(x1), top = roundHalfEven(y1), right = roundHalfEven(x2), bottom = roundHalfEven(y2);
  rasterLine(left, top, right, top, draw_.colour);
  rasterLine(left, bottom, right, bottom, draw_.colour);
  rasterLine(left, top, left, bottom, draw_.colour);
  rasterLine(right, top, right, bottom, draw_.colour);
}

void Screen::fillBox(float x1, float y1, float x2, float y2, float colour) {
  draw_.colour = colourIndex(colour);
  fillRectangle(roundHalfEven(x1), roundHalfEven(y1), roundHalfEven(x2), roundHalfEven(y2), draw_.colour);
}

void Screen::drawCircle(float x, float y, float radius, float colour) {
  draw_.colour = colourIndex(colour);
  const int a = roundHalfEven(radius);
  // The pen colour has already changed by now, so a rejected radius still sets it.
  if (a < 0 || a > maxRadiusPx) return;
  // Scaled from the unrounded radius, not from a. With the 187/256 ratio given in screen.h, radius
  // 2.5 gives a = 2 and b = 2 (from 1.83), while scaling the rounded 2 would give b = 1.
  const int b = roundHalfEven(static_cast<float>(radius * aspectFactor));
  const int centreX = roundHalfEven(x);
  const int centreY = roundHalfEven(y);
  // Points with dx or dy zero mirror onto themselves and are plotted more than once, which is
  // harmless only because plot copies.
  for (const QuadrantPoint& p : ellipseQuadrant(a, b)) {
    plot(centreX + p.dx, centreY + p.dy, draw_.colour);
    plot(centreX - p.dx, centreY + p.dy, draw_.colour);
    plot(centreX + p.dx, centreY - p.dy, draw_.colour);
    plot(centreX - p.dx, centreY - p.dy, draw_.colour);
  }
}

void Screen::runDrawString(std::string_view commands) {
  // Each pen line brings its own colour, so the callback uses that and not draw_.colour.
  runDrawCommands(commands, draw_, [this](const PenLine& line) { rasterLine(line.x1, line.y1, line.x2, line.y2, line.colour); });
}

// The rectangle is cut to the screen first: the image holds only pixels that exist.
Image Screen::captureImage(float x1, float y1, float x2, float y2) const {
  // The cut moves the image's origin: capturing x from -5 to 10 gives 11 columns, the first being
  // screen column 0. Putting that image back at x = -5 would therefore land it 5 pixels too far
  // left.
  const int left = std::max(std::min(roundHalfEven(x1), roundHalfEven(x2)), 0);
  const int right = std::min(std::max(roundHalfEven(x1), roundHalfEven(x2)), screenWidthPx - 1);
  const int top = std::max(std::min(roundHalfEven(y1), roundHalfEven(y2)), 0);
  const int bottom = std::min(std::max(roundHalfEven(y1), roundHalfEven(y2)), screenHeightPx - 1);
  Image image;
  // Nothing on the screen leaves width and height at 0, which putImage ignores.
  if (left > right || top > bottom) return image;
  image.widthPx = right - left + 1;
  image.heightPx = bottom - top + 1;
  image.pixels.reserve(static_cast<std::size_t>(image.widthPx) * static_cast<std::size_t>(image.heightPx));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) image.pixels.push_back(pixel(x, y));
  }
  return image;
}

// Because of the XOR, putting the same image twice at the same place restores what was there: 12
// over 10 gives 6, and 12 over 6 gives 10 again. Image pixels of 0 leave the screen as it is.
void Screen::putImage(float x, float y, const Image& image) {
  if (image.widthPx <= 0 || image.heightPx <= 0) return;
  // The loops index by width and height, so an image with fewer pixels than those promise would be
  // read past its end.
  if (image.pixels.size() < static_cast<std::size_t>(image.widthPx) * static_cast<std::size_t>(image.heightPx)) return;
  // Rounded coordinates can be as large as the int limits, where adding a row or column would
  // overflow an int; the sums are narrowed only once they are known to be on the screen.
  const long long left = roundHalfEven(x);
  const long long top = roundHalfEven(y);
  for (int row = 0; row < image.heightPx; ++row) {
    const long long screenY = top + row;
    if (screenY < 0 || screenY >= screenHeightPx) continue;
    for (int column = 0; column < image.widthPx; ++column) {
      const long long screenX = left + column;
      if (screenX < 0 || screenX >= screenWidthPx) continue;
      plot(static_cast<int>(screenX), static_cast<int>(screenY),
           image.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(image.widthPx) + static_cast<std::size_t>(column)], PutMode::Xor);
    }
  }
}
