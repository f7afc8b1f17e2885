// The CPU sharp scaling of the software window: pure colours away from pixel edges, blends only of
// neighbours, partial redraws equal to whole ones, and every path the same pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>
#include <vector>

#include "platform/frame/palette.h"
#include "platform/frame/sharpScaler.h"

namespace {

std::uint32_t argb(int index) { return opaqueColours(PixelLayout::Argb)[static_cast<std::size_t>(index)]; }

struct Output {
  int widthPx;
  int heightPx;
  std::vector<std::uint32_t> pixels;
  explicit Output(int w, int h) : widthPx(w), heightPx(h), pixels(static_cast<std::size_t>(w * h), 0) {}
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * widthPx + x)]; }
};

// A screen with every colour index somewhere: stripes of 3-pixel columns and 5-pixel rows.
Framebuffer stripes() {
  Framebuffer pixels{};
  for (int y = 0; y < screenHeightPx; ++y)
    for (int x = 0; x < screenWidthPx; ++x)
      pixels[static_cast<std::size_t>(y * screenWidthPx + x)] =
          static_cast<std::uint8_t>((x / 3 + y / 5) % 16);
  return pixels;
}

// A screen of random colours with runs of random length (1..12 pixels), so that the output has
// lone pixels, long runs and every pair of neighbours.
Framebuffer randomRuns(unsigned seed) {
  std::mt19937 random(seed);
  Framebuffer pixels{};
  for (int y = 0; y < screenHeightPx; ++y) {
    int x = 0;
    while (x < screenWidthPx) {
      const auto colour = static_cast<std::uint8_t>(random() % 16);
      for (int run = 1 + static_cast<int>(random() % 12); run > 0 && x < screenWidthPx; --run, ++x)
        pixels[static_cast<std::size_t>(y * screenWidthPx + x)] = colour;
    }
  }
  return pixels;
}

// randomRuns, then in bands of 1..6 rows each row a copy of the band's first: output rows that
// blend two equal screen rows, equal rows one under the other, and bands that end at every offset.
Framebuffer repeatedRows(unsigned seed) {
  std::mt19937 random(seed);
  Framebuffer pixels = randomRuns(seed);
  int y = 0;
  while (y < screenHeightPx) {
    const int bandEnd = std::min(screenHeightPx, y + 1 + static_cast<int>(random() % 6));
    for (int row = y + 1; row < bandEnd; ++row)
      std::memcpy(&pixels[static_cast<std::size_t>(row * screenWidthPx)], &pixels[static_cast<std::size_t>(y * screenWidthPx)], screenWidthPx);
    y = bandEnd;
  }
  return pixels;
}

// The definition, in floating point: the screen enlarged by (scaleX, scaleY) with nearest
// neighbour, then sampled linearly at the centre of each output pixel.
struct Reference {
  struct Sample {
    int first;
    int second;
    double weight;
  };
  static Sample sample(int u, int outputPx, int sourcePx, int scale) {
    const int enlargedPx = sourcePx * scale;
    const double centre = std::max(0.0, (u + 0.5) * enlargedPx / outputPx - 0.5);
    const int low = static_cast<int>(std::floor(centre));
    const int high = std::min(low + 1, enlargedPx - 1);
    return {low / scale, high / scale, centre - low};
  }
  static double channel(const Framebuffer& pixels, const Viewport& viewport, int u, int v, int shift) {
    const Sample column = sample(u, viewport.area.widthPx, screenWidthPx, viewport.scaleX);
    const Sample row = sample(v, viewport.area.heightPx, screenHeightPx, viewport.scaleY);
    const auto value = [&](int x, int y) {
      return static_cast<double>((argb(pixels[static_cast<std::size_t>(y * screenWidthPx + x)]) >> shift) & 0xFF);
    };
    const auto across = [&](int y) {
      return value(column.first, y) * (1 - column.weight) + value(column.second, y) * column.weight;
    };
    return across(row.first) * (1 - row.weight) + across(row.second) * row.weight;
  }
};

TEST(SharpScaler, EveryOutputPixelIsTheLinearSampleOfTheWholeNumberEnlargement) {
  struct Case {
    int widthPx;
    int heightPx;
  };
  const Case cases[] = {{933, 700}, {640, 480}, {1024, 768}, {701, 527}, {1440, 1080}, {320, 240}};
  // The scaler draws into the same output for each screen in turn: nothing of the one before
  // may show through.
  const Framebuffer screens[] = {randomRuns(7), repeatedRows(11)};
  for (const Case& c : cases) {
    const Viewport viewport = fitViewport(c.widthPx, c.heightPx, 16384);
    SharpScaler scaler;
    scaler.configure(viewport);
    Output out(c.widthPx, c.heightPx);
    for (const Framebuffer& pixels : screens) {
      scaler.render(pixels, wholeScreen, out.pixels.data(), out.widthPx);
      int worst = 0;
      for (int v = 0; v < viewport.area.heightPx; ++v) {
        for (int u = 0; u < viewport.area.widthPx; ++u) {
          const std::uint32_t got = out.at(viewport.area.xPx + u, viewport.area.yPx + v);
          for (const int shift : {0, 8, 16}) {
            const double want = Reference::channel(pixels, viewport, u, v, shift);
            worst = std::max(worst, static_cast<int>(std::ceil(std::abs(want - ((got >> shift) & 0xFF)))));
          }
        }
      }
      // Weights are kept in 1/256 steps and each of the two blends rounds down: a few steps of
      // error at most, where a wrong tap would be off by a whole colour step (85).
      EXPECT_LE(worst, 3) << c.widthPx << "x" << c.heightPx << ", screen " << (&pixels - screens);
    }
  }
}

TEST(Palette, MapsEachIndexToItsEgaColourOpaqueInEveryLayout) {
  const std::uint8_t indices[] = {0, 1, 6, 8, 14, 15, 0x1F};
  std::uint32_t argb[7] = {};
  indicesToPixels(indices, 7, argb, PixelLayout::Argb);
  EXPECT_EQ(argb[0], 0xFF000000u);
  EXPECT_EQ(argb[1], 0xFF0000AAu);
  EXPECT_EQ(argb[2], 0xFFAA5500u);  // brown, not dark yellow
  EXPECT_EQ(argb[3], 0xFF555555u);
  EXPECT_EQ(argb[4], 0xFFFFFF55u);
  EXPECT_EQ(argb[5], 0xFFFFFFFFu);
  EXPECT_EQ(argb[6], 0xFFFFFFFFu);  // only the low four bits count
  std::uint32_t canvas[7] = {};
  indicesToPixels(indices, 7, canvas, PixelLayout::CanvasRgba);
  const auto bytes = [&](int i) {
    std::uint8_t b[4];
    std::memcpy(b, &canvas[i], 4);
    return std::vector<int>{b[0], b[1], b[2], b[3]};
  };
  EXPECT_EQ(bytes(1), (std::vector<int>{0x00, 0x00, 0xAA, 0xFF}));  // R, G, B, A in memory
  EXPECT_EQ(bytes(2), (std::vector<int>{0xAA, 0x55, 0x00, 0xFF}));
  EXPECT_EQ(bytes(4), (std::vector<int>{0xFF, 0xFF, 0x55, 0xFF}));
  EXPECT_EQ(bytes(6), bytes(5));
}

TEST(SharpScaler, AtWholeMultiplesEveryOutputPixelIsItsScreenPixelsColour) {
  const Framebuffer pixels = stripes();
  SharpScaler scaler;
  scaler.configure(Viewport{{0, 0, 1280, 700}, 2, 2});
  Output out(1280, 700);
  const PixelRect drawn = scaler.render(pixels, wholeScreen, out.pixels.data(), out.widthPx);
  EXPECT_EQ(drawn, (PixelRect{0, 0, 1280, 700}));
  for (int y = 0; y < 700; ++y)
    for (int x = 0; x < 1280; ++x)
      ASSERT_EQ(out.at(x, y), argb(pixels[static_cast<std::size_t>((y / 2) * 640 + x / 2)]))
          << x << "," << y;
}

TEST(SharpScaler, AtOtherSizesAPixelIsAColourOrABlendOfNeighboursOnly) {
  // Two colours side by side: every output pixel is one of them or lies between them.
  Framebuffer pixels{};
  for (int y = 0; y < screenHeightPx; ++y)
    for (int x = 320; x < screenWidthPx; ++x) pixels[static_cast<std::size_t>(y * 640 + x)] = 15;
  SharpScaler scaler;
  scaler.configure(fitViewport(933, 700, 16384));
  Output out(933, 700);
  scaler.render(pixels, wholeScreen, out.pixels.data(), out.widthPx);
  std::set<std::uint32_t> row;
  for (int x = 0; x < 933; ++x) row.insert(out.at(x, 350));
  // Black, white and at most one blend at the single edge: the edge stays sharp.
  EXPECT_LE(row.size(), 3u);
  EXPECT_EQ(out.at(0, 350), argb(0));
  EXPECT_EQ(out.at(932, 350), argb(15));
  for (int x = 0; x < 933; ++x) {
    const std::uint32_t c = out.at(x, 350);
    const std::uint32_t red = (c >> 16) & 0xFF, green = (c >> 8) & 0xFF, blue = c & 0xFF;
    EXPECT_TRUE(red == green && green == blue) << "grey between black and white at " << x;
  }
  // Every column left of the edge's output position is black, every one right of it white.
  for (int x = 0; x < 465; ++x) ASSERT_EQ(out.at(x, 100), argb(0)) << x;
  for (int x = 468; x < 933; ++x) ASSERT_EQ(out.at(x, 100), argb(15)) << x;
}

TEST(SharpScaler, DrawsTheViewportAtItsPlaceAndNothingOutsideIt) {
  const Framebuffer pixels = stripes();
  SharpScaler scaler;
  const Viewport viewport = fitViewport(1000, 600, 16384);  // bars left and right
  scaler.configure(viewport);
  Output out(1000, 600);
  std::fill(out.pixels.begin(), out.pixels.end(), 0x12345678u);
  const PixelRect drawn = scaler.render(pixels, wholeScreen, out.pixels.data(), out.widthPx);
  EXPECT_EQ(drawn, viewport.area);
  for (int y = 0; y < 600; ++y) {
    ASSERT_EQ(out.at(viewport.area.xPx - 1, y), 0x12345678u);
    ASSERT_EQ(out.at(viewport.area.xPx + viewport.area.widthPx, y), 0x12345678u);
    ASSERT_NE(out.at(viewport.area.xPx, y), 0x12345678u);
  }
}

TEST(SharpScaler, RedrawingAChangedRectangleGivesWhatAWholeRedrawGives) {
  Framebuffer before = randomRuns(3);
  Framebuffer after = before;
  for (int y = 40; y < 56; ++y)
    for (int x = 112; x < 120; ++x) after[static_cast<std::size_t>(y * 640 + x)] = 12;
  after[static_cast<std::size_t>(349 * 640 + 639)] = 9;  // and the last pixel of the screen

  SharpScaler scaler;
  scaler.configure(fitViewport(933, 700, 16384));
  Output partial(933, 700);
  scaler.render(before, wholeScreen, partial.pixels.data(), partial.widthPx);
  const PixelRect changed{112, 40, 528, 310};  // what the display reports for these changes
  const PixelRect drawn = scaler.render(after, changed, partial.pixels.data(), partial.widthPx);
  EXPECT_GT(drawn.widthPx, 0);

  Output whole(933, 700);
  scaler.render(after, wholeScreen, whole.pixels.data(), whole.widthPx);
  EXPECT_EQ(partial.pixels, whole.pixels);
}

// Each path this machine can take, forced, against the scalar one: the same pixels, bit for bit,
// over whole and partial redraws of many viewports and screens (bytes with high bits set too, of
// which only the low four count).
TEST(SharpScaler, EveryPathDrawsTheScalarPathsPixels) {
  std::mt19937 random(2024);
  std::vector<std::pair<int, int>> sizes = {{933, 700}, {1440, 1080}, {1920, 1080}, {640, 350}, {641, 481},
                                            {701, 527}, {1000, 600}, {320, 240}, {100, 80}, {2560, 1440}};
  for (int i = 0; i < 12; ++i)
    sizes.emplace_back(200 + static_cast<int>(random() % 2400), 150 + static_cast<int>(random() % 1300));
  Framebuffer noise{};
  for (auto& pixel : noise) pixel = static_cast<std::uint8_t>(random());
  const Framebuffer screens[] = {randomRuns(5), repeatedRows(9), noise, stripes(), Framebuffer{}};
  for (const ScalerPath path : SharpScaler::availablePaths()) {
    for (const auto& [widthPx, heightPx] : sizes) {
      const Viewport viewport = fitViewport(widthPx, heightPx, 16384);
      SharpScaler scalar;
      scalar.configure(viewport, ScalerPath::Scalar);
      SharpScaler tried;
      tried.configure(viewport, path);
      // The window's own sizes take the path forced, so that it is the one compared.
      if (widthPx == 933 || widthPx == 1440) {
        ASSERT_EQ(tried.path(), path) << widthPx << "x" << heightPx;
      }
      Output want(widthPx, heightPx);
      Output got(widthPx, heightPx);
      for (const Framebuffer& pixels : screens) {
        const int screen = static_cast<int>(&pixels - screens);
        // A whole redraw, then one of a random rectangle of the next screen over it.
        EXPECT_EQ(tried.render(pixels, wholeScreen, got.pixels.data(), widthPx),
                  scalar.render(pixels, wholeScreen, want.pixels.data(), widthPx));
        ASSERT_EQ(got.pixels, want.pixels) << widthPx << "x" << heightPx << ", path " << static_cast<int>(path)
                                           << ", screen " << screen;
        const Framebuffer& next = screens[(screen + 1) % std::size(screens)];
        const int x = static_cast<int>(random() % screenWidthPx), y = static_cast<int>(random() % screenHeightPx);
        const PixelRect changed{x, y, 1 + static_cast<int>(random() % (screenWidthPx - x)),
                                1 + static_cast<int>(random() % (screenHeightPx - y))};
        EXPECT_EQ(tried.render(next, changed, got.pixels.data(), widthPx),
                  scalar.render(next, changed, want.pixels.data(), widthPx));
        ASSERT_EQ(got.pixels, want.pixels) << widthPx << "x" << heightPx << ", path " << static_cast<int>(path)
                                           << ", screen " << screen << " then part of the next";
      }
    }
  }
}

// The fastest path this CPU has serves the window's usual sizes, so the comparison above compares
// the vector paths with the scalar one; only outputs much narrower than the screen are left to
// the scalar path.
TEST(SharpScaler, TakesTheFastestPathTheCpuHas) {
  const std::vector<ScalerPath> paths = SharpScaler::availablePaths();
  ASSERT_EQ(paths.front(), ScalerPath::Scalar);
  struct Case {
    int widthPx;
    int heightPx;
    bool servedByVectors;
  };
  const Case cases[] = {{933, 700, true}, {1440, 1080, true}, {640, 480, true}, {2560, 1440, true}, {100, 80, false}};
  for (const Case& c : cases) {
    SharpScaler scaler;
    scaler.configure(fitViewport(c.widthPx, c.heightPx, 16384));
    EXPECT_EQ(scaler.path(), c.servedByVectors ? paths.back() : ScalerPath::Scalar) << c.widthPx << "x" << c.heightPx;
  }
}

}  // namespace
