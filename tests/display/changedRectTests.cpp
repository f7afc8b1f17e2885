// What changed since the last present: the display's rectangle holds every pixel that changed,
// stays close to what was drawn, and is empty when nothing changed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "display/display.h"

void PrintTo(const PixelRect& r, std::ostream* out) {
  *out << "{" << r.xPx << ", " << r.yPx << ", " << r.widthPx << ", " << r.heightPx << "}";
}

namespace {

// The smallest rectangle holding every pixel that differs (the test's own count).
PixelRect differingArea(const Framebuffer& before, const Framebuffer& after) {
  int left = screenWidthPx, top = screenHeightPx, right = -1, bottom = -1;
  for (int y = 0; y < screenHeightPx; ++y) {
    for (int x = 0; x < screenWidthPx; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * screenWidthPx + static_cast<std::size_t>(x);
      if (before[at] == after[at]) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? PixelRect{} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

bool holds(const PixelRect& outer, const PixelRect& inner) {
  return inner.empty() || (inner.xPx >= outer.xPx && inner.yPx >= outer.yPx &&
                           inner.xPx + inner.widthPx <= outer.xPx + outer.widthPx &&
                           inner.yPx + inner.heightPx <= outer.yPx + outer.heightPx);
}

struct Case {
  const char* what;
  std::function<void(Display&)> draw;
  std::optional<PixelRect> expected;  // none: exactly the pixels that differ
};

TEST(ChangedRect, HoldsEveryChangedPixelAndLittleMore) {
  const Image square{2, 2, {7, 7, 7, 7}};
  const Case cases[] = {
      {"a pixel", [](Display& d) { d.setPixel(10, 20, 4); }, PixelRect{10, 20, 1, 1}},
      {"a line", [](Display& d) { d.drawLine(50, 9, 5, 5, 2); }, PixelRect{5, 5, 46, 5}},
      {"a box outline", [](Display& d) { d.drawBox(300, 100, 310, 120, 14); }, PixelRect{300, 100, 11, 21}},
      {"a filled box, corners in any order", [](Display& d) { d.fillBox(100, 50, 20, 40, 3); }, PixelRect{20, 40, 81, 11}},
      {"a box partly off the screen", [](Display& d) { d.fillBox(630, 340, 700, 400, 1); }, PixelRect{630, 340, 10, 10}},
      {"a filled box over what it fills already", [](Display& d) { d.fillBox(0, 200, 639, 349, 0); }, PixelRect{}},
      {"a circle", [](Display& d) { d.drawCircle(320, 175, 40, 4); }, std::nullopt},
      {"a flood fill", [](Display& d) { d.floodFill(5, 5, 9, 15); }, std::nullopt},
      {"a drawing string", [](Display& d) { d.runDrawString("bm200,150 c12 r30 d20 l30 u20"); }, std::nullopt},
      {"an image put on", [square](Display& d) { d.putImage(400, 300, square); }, PixelRect{400, 300, 2, 2}},
      {"a text cell", [](Display& d) { d.moveCursor(3, 5); d.writeText("A"); }, PixelRect{32, 28, 8, 14}},
      {"a blank written on a blank", [](Display& d) { d.moveCursor(20, 5); d.writeText(" "); }, PixelRect{}},
      {"a scroll", [](Display& d) { d.moveCursor(24, 1); d.writeLine("x"); }, PixelRect{0, 0, 640, 336}},
      {"clearing the screen", [](Display& d) { d.clearScreen(); }, wholeScreen},
  };
  for (const Case& c : cases) {
    auto display = std::make_unique<Display>();
    display->fillBox(0, 0, 639, 199, 15);
    display->fillBox(2, 2, 60, 60, 0);  // a hole in the border for the flood fill
    display->moveCursor(1, 1);
    display->writeText("top");
    display->takeChangedRect();
    const Framebuffer before = display->framebuffer();
    c.draw(*display);
    const PixelRect changed = display->takeChangedRect();
    const PixelRect differs = differingArea(before, display->framebuffer());
    EXPECT_TRUE(holds(changed, differs)) << c.what << ": " << testing::PrintToString(changed) << " misses "
                                         << testing::PrintToString(differs);
    EXPECT_EQ(changed, c.expected.value_or(differs)) << c.what;
    EXPECT_TRUE(display->takeChangedRect().empty()) << c.what << ": taken once";
  }
}

TEST(ChangedRect, ANewScreenAndARestoreAreWhollyChangedAndChangesAddUp) {
  auto display = std::make_unique<Display>();
  EXPECT_EQ(display->takeChangedRect(), wholeScreen);
  display->setPixel(10, 10, 1);
  display->setPixel(20, 5, 2);
  EXPECT_EQ(display->takeChangedRect(), (PixelRect{10, 5, 11, 6}));
  display->restore(display->snapshot());
  EXPECT_EQ(display->takeChangedRect(), wholeScreen);
}

}  // namespace
