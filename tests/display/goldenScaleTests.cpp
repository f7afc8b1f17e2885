// Golden screens of the three scale pictures drawn with the drawing strings of the game
// (goldenImage.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "goldenImage.h"
#include "png/pngFile.h"
#include "display/display.h"

namespace {

const char* const levelString =
    "bm314,185 ta0 c1 u100 C12 l150 d50 c14 ta225 r120 ta0 nr168 c14 ta225 l120 ta315 nr120 ta0 c12 u50 r150 r150 d50 "
    "c14 ta225 r120 ta0 nr168 ta225 l120 ta315 nr120 ta0 c12 u50 l150 c1 d100 ta225 nr90 ta315 nr90";
const char* const leftDownStrings[] = {
    "bm314,185 c1 ta225 r90 ta0 nr130 ta225 l90 ta315 r90 l91 ta0 c1 u100 C12ta200 r200 ta0 d50 c14 ta225 r120 ta0 "
    "nr168 ta225 l120 ta315 nr120",
    "bm314,84 c12ta20 r175 ta0 d50 c14 ta225 r120 ta0 nr168 ta225 l120 ta315 nr120"};
const char* const rightDownStrings[] = {
    "bm314,185 c1 ta225 r90 ta0 nr130 ta225 l90 ta315 r90 l91 ta0 c1 u100 C12ta160 r150 ta0 d50 c14 ta225 r120 ta0 "
    "nr168 ta225 l120 ta315 nr120",
    "bm314,84 c12ta-20 r175 ta0 d50 c14 ta225 r120 ta0 nr168 ta225 l120 ta315 nr120 ta0"};

// The level picture with its base: bar, fill, and the logo's place left empty.
void drawLevel(Display& display) {
  display.runDrawString(levelString);
  display.drawLine(247, 232, 378, 232, 1);
  display.floodFill(259, 228, 9, 1);
}

// A tilted picture as the rocking shows it: over the stand the level picture left, after the
// erase boxes between poses.
void drawTilted(Display& display, const char* const (&strings)[2]) {
  drawLevel(display);
  display.fillBox(355, 30, 600, 210, 0);
  display.fillBox(30, 30, 607, 175, 0);
  display.fillBox(30, 30, 240, 215, 0);
  display.fillBox(30, 30, 253, 253, 0);
  display.fillBox(376, 30, 600, 253, 0);
  for (const char* commands : strings) display.runDrawString(commands);
}

struct Pose {
  const char* file;
  void (*draw)(Display&);
};

const Pose poses[] = {
    {"display/scale-level", [](Display& d) { drawLevel(d); }},
    {"display/scale-left-down", [](Display& d) { drawTilted(d, leftDownStrings); }},
    {"display/scale-right-down", [](Display& d) { drawTilted(d, rightDownStrings); }},
};

TEST(GoldenScale, EachPoseMatchesItsGoldenImage) {
  for (const Pose& pose : poses) {
    auto display = std::make_unique<Display>();
    display->clearScreen();
    pose.draw(*display);
    EXPECT_TRUE(matchesGoldenImage(display->framebuffer(), pose.file));
  }
}

// The base is filled once: a second fill from the same seed changes nothing, so a logo stamped
// inside it survives every later level picture.
TEST(GoldenScale, TheBaseFillSpreadsNoFurtherOnceFilled) {
  auto display = std::make_unique<Display>();
  drawLevel(*display);
  display->fillBox(285, 209, 345, 221, 4);  // stands in for the logo
  const Framebuffer before = display->framebuffer();
  drawLevel(*display);
  EXPECT_TRUE(display->framebuffer() == before);
}

TEST(PngFile, WritesAndReadsBackEveryIndex) {
  png::IndexedImage image{17, 3, {}};
  for (int i = 0; i < 17 * 3; ++i) image.indices.push_back(static_cast<std::uint8_t>(i % 16));
  const std::string path = std::string(BUILD_DIR) + "/pngFileRoundTrip.png";
  ASSERT_TRUE(png::writeIndexedPng(path, image));
  EXPECT_EQ(png::readIndexedPng(path), image);
  EXPECT_FALSE(png::readIndexedPng(std::string(BUILD_DIR) + "/no-such-file.png").has_value());
}

TEST(GoldenImage, AScreenThatDiffersFailsWithTheCountAndTheFirstPixel) {
  if (regeneratingGoldenImages()) GTEST_SKIP() << "compares a wrong screen; regenerating would write it";
  const auto golden = png::readIndexedPng(std::string(TEST_DATA_DIR) + "/display/scale-level.png");
  ASSERT_TRUE(golden.has_value());
  int drawn = 0;
  std::size_t first = golden->indices.size();
  for (std::size_t i = 0; i < golden->indices.size(); ++i) {
    if (golden->indices[i] == 0) continue;
    ++drawn;
    first = std::min(first, i);
  }
  const auto blank = std::make_unique<Display>();
  const ::testing::AssertionResult result = matchesGoldenImage(blank->framebuffer(), "display/scale-level");
  EXPECT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find(std::to_string(drawn) + " pixels differ"), std::string::npos) << message;
  const std::string at = "(" + std::to_string(first % screenWidthPx) + "," + std::to_string(first / screenWidthPx) + ")";
  EXPECT_NE(message.find("the first at " + at), std::string::npos) << message;
}

TEST(GoldenImage, AMissingGoldenFailsAndSaysHowToWriteIt) {
  if (regeneratingGoldenImages()) GTEST_SKIP() << "compares a wrong screen; regenerating would write it";
  const auto blank = std::make_unique<Display>();
  const ::testing::AssertionResult result = matchesGoldenImage(blank->framebuffer(), "display/no-such-golden");
  EXPECT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("TWELVEBALLS_REGENERATE=1"), std::string::npos) << result.message();
}

}  // namespace
