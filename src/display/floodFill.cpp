// Flood fill by runs of a row, kept on an explicit stack of seeds.
#include <vector>

#include "display/colourIndex.h"
#include "display/screen.h"

namespace {
struct Seed {
  int x = 0;
  int y = 0;
};
}  // namespace

// From each seed: the run of non-border pixels through it along its row is painted. Only a run
// in which at least one pixel changed seeds the rows above and below (one seed per stretch of
// non-border pixels under the run), so a run already all in the fill colour stops the spread.
// Every pixel changes at most once, which bounds the work.
void Screen::floodFill(float x, float y, float colour, float border) {
  const std::uint8_t fill = colourIndex(colour);
  const std::uint8_t edge = colourIndex(border);
  draw_.colour = fill;
  std::vector<Seed> seeds{{roundHalfEven(x), roundHalfEven(y)}};
  const auto open = [&](int px, int py) { return pixel(px, py) != edge; };
  while (!seeds.empty()) {
    const Seed seed = seeds.back();
    seeds.pop_back();
    if (seed.x < 0 || seed.y < 0 || seed.x >= screenWidthPx || seed.y >= screenHeightPx || !open(seed.x, seed.y)) continue;
    int left = seed.x;
    while (left > 0 && open(left - 1, seed.y)) --left;
    int right = seed.x;
    while (right < screenWidthPx - 1 && open(right + 1, seed.y)) ++right;
    bool changed = false;
    for (int px = left; px <= right; ++px) {
      if (pixel(px, seed.y) != fill) {
        plot(px, seed.y, fill);
        changed = true;
      }
    }
    if (!changed) continue;
    for (const int ny : {seed.y - 1, seed.y + 1}) {
      if (ny < 0 || ny >= screenHeightPx) continue;
      for (int px = left; px <= right; ++px) {
        if (!open(px, ny)) continue;
        seeds.push_back({px, ny});
        while (px <= right && open(px, ny)) ++px;
      }
    }
  }
}
