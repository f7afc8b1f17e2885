#include "platform/web/keyBarReading.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "display/font.h"

namespace {

constexpr int bottomRowTopPx = (textRows - 1) * cellHeightPx;
// Where the bar's images put a glyph's top row: one pixel row above the bottom row's cells.
constexpr int liftedTopPx = bottomRowTopPx - 1;
// The glyph rows compared: the font's letters and digits have ink in rows 2 to 11 only. Row 0
// falls on the frame's bottom edge and row 12 on the labels' underline, so both are left out;
// the blank row 1 keeps a glyph from matching one pixel row off.
constexpr int firstComparedRow = 1;
constexpr int lastComparedRow = 11;
constexpr std::string_view legendCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Glyphs of one word stand a cell apart; the "F" caps of the bar stand one pixel further from
// their numbers. A blank cell separates the words of one legend.
constexpr int nextGlyphPx = cellWidthPx + 1;
constexpr int nextWordPx = 2 * cellWidthPx;

struct Glyph {
  char character = 0;
  int xPx = 0;
};

// The 8 pixels from x as a glyph row byte: bit 7 for x, set where the pixel is not black.
std::uint8_t inkAt(const Framebuffer& pixels, int x, int y) {
  std::uint8_t bits = 0;
  for (int i = 0; i < cellWidthPx; ++i) {
    if (pixels[static_cast<std::size_t>(y * screenWidthPx + x + i)] != 0) bits |= static_cast<std::uint8_t>(0x80 >> i);
  }
  return bits;
}

std::optional<char> glyphAt(const Framebuffer& pixels, int x, int topPx) {
  for (const char c : legendCharacters) {
    const std::uint8_t* rows = glyphRows(static_cast<unsigned char>(c));
    bool same = true;
    for (int row = firstComparedRow; same && row <= lastComparedRow; ++row) same = inkAt(pixels, x, topPx + row) == rows[row];
    if (same) return c;
  }
  return std::nullopt;
}

// The glyphs whose top row lies at `topPx`, left to right; a glyph found takes its 8 columns.
std::vector<Glyph> glyphsAt(const Framebuffer& pixels, int topPx) {
  std::vector<Glyph> found;
  for (int x = 0; x + cellWidthPx <= screenWidthPx;) {
    if (const auto c = glyphAt(pixels, x, topPx)) {
      found.push_back({*c, x});
      x += cellWidthPx;
    } else {
      ++x;
    }
  }
  return found;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where glyph i is an "F" with a number of 1 to 10 right behind it: the index past the number
// and the number.
std::optional<std::pair<std::size_t, int>> keyNameAt(const std::vector<Glyph>& glyphs, std::size_t i) {
  if (glyphs[i].character != 'F') return std::nullopt;
  std::size_t end = i + 1;
  int number = 0;
  while (end < glyphs.size() && isDigit(glyphs[end].character) && glyphs[end].xPx - glyphs[end - 1].xPx <= nextGlyphPx &&
         end - i <= 2) {
    number = number * 10 + (glyphs[end].character - '0');
    ++end;
  }
  if (end == i + 1 || number < 1 || number > 10) return std::nullopt;
  return std::pair{end, number};
}

std::vector<KeyBarLegend> legendsOf(const std::vector<Glyph>& glyphs) {
  std::vector<KeyBarLegend> legends;
  for (std::size_t i = 0; i < glyphs.size();) {
    const auto name = keyNameAt(glyphs, i);
    if (!name) {
      ++i;
      continue;
    }
    std::size_t end = name->first;
    while (end < glyphs.size() && glyphs[end].xPx - glyphs[end - 1].xPx <= nextWordPx && !keyNameAt(glyphs, end)) ++end;
    legends.push_back({name->second, glyphs[i].xPx, glyphs[end - 1].xPx + cellWidthPx - 1});
    i = end;
  }
  return legends;
}

}  // namespace

std::vector<KeyBarLegend> readKeyBar(const Framebuffer& pixels) {
  for (const int topPx : {liftedTopPx, bottomRowTopPx}) {
    std::vector<KeyBarLegend> legends = legendsOf(glyphsAt(pixels, topPx));
    if (!legends.empty()) return legends;
  }
  return {};
}

int keyBarKeyAt(const Framebuffer& pixels, int xPx, int yPx) {
  if (yPx < liftedTopPx || yPx >= screenHeightPx || xPx < 0 || xPx >= screenWidthPx) return 0;
  int key = 0;
  int nearestPx = cellWidthPx + 1;
  for (const KeyBarLegend& legend : readKeyBar(pixels)) {
    const int distancePx = xPx < legend.leftPx ? legend.leftPx - xPx : (xPx > legend.rightPx ? xPx - legend.rightPx : 0);
    if (distancePx < nearestPx) {
      nearestPx = distancePx;
      key = legend.key;
    }
  }
  return key;
}
