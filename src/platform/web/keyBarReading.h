#pragma once
// The command keys of the key bar as the screen shows it, read back from its pixels with the
// display's own font, so that a tap on the bar presses the key whose legend it falls on.
//
// The bar is no text: its labels are images put at pixel positions off the grid of text cells,
// and the text cells of row 25 stay blank. So the reading looks for glyphs of the font at every
// pixel column of the bottom row (at the row's own height, and one pixel row higher, where the
// bar's images are put), and takes each "F" followed at once by a number from 1 to 10 as a
// legend, with the words that follow it. Whatever the screen shows there is what a tap means:
// no second table of positions. Pure: no browser.

#include <vector>

#include "display/display.h"

struct KeyBarLegend {
  int key = 0;      // n of the function key Fn
  int leftPx = 0;   // the first and last pixel columns of the legend's glyphs, its words included
  int rightPx = 0;
  bool operator==(const KeyBarLegend&) const = default;
};

// The legends drawn in the bottom text row, left to right. None where the row shows none.
std::vector<KeyBarLegend> readKeyBar(const Framebuffer& pixels);

// The key of the legend under the screen point (x, y), taken up to one cell beside its glyphs,
// the nearer legend where two are that close; 0 above the bottom row, off the screen, or where
// no legend is near.
int keyBarKeyAt(const Framebuffer& pixels, int xPx, int yPx);
