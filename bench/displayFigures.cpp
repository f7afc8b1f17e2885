// Figures of the headless display: the drawing the game does most.
#include <string>

#include "figures.h"
#include "display/display.h"

namespace {

// The three scale pictures as the game draws them, with the level picture's base bar and fill.
void drawScalePictures(Display& display) {
  display.runDrawString(
      "bm314,185 ta0 c1 u100 C12 l150 d50 c14 ta225 r120 ta0 nr168 c14 ta225 l120 ta315 nr120 ta0 "
      "c12 u50 r150 r150 d50 c14 ta225 r120 ta0 nr168 ta225 l120 ta315 nr120 ta0 c12 u50 l150 c1 "
      "d100 ta225 nr90 ta315 nr90");
  display.drawLine(247, 232, 378, 232, 1);
  display.floodFill(259, 228, 9, 1);
  display.runDrawString(
      "bm314,185 c1 ta225 r90 ta0 nr130 ta225 l90 ta315 r90 l91 ta0 c1 u100 C12ta200 r200 ta0 d50 "
      "c14 ta225 r120 ta0 nr168 ta225 l120 ta315 nr120");
  display.runDrawString(
      "bm314,84 c12ta20 r175 ta0 d50 c14 ta225 r120 ta0 nr168 ta225 l120 ta315 nr120");
  display.runDrawString(
      "bm314,185 c1 ta225 r90 ta0 nr130 ta225 l90 ta315 r90 l91 ta0 c1 u100 C12ta160 r150 ta0 d50 "
      "c14 ta225 r120 ta0 nr168 ta225 l120 ta315 nr120");
  display.runDrawString(
      "bm314,84 c12ta-20 r175 ta0 d50 c14 ta225 r120 ta0 nr168 ta225 l120 ta315 nr120 ta0");
}

// The ball row of the start-up screen: twelve pairs of circles in their box.
void drawBallRowOutlines(Display& display) {
  for (int k = 0; k < 12; ++k) {
    display.drawCircle(static_cast<float>(48 * k + 52), 300, 20, 11);
    display.drawCircle(static_cast<float>(48 * k + 52), 300, 10, 11);
  }
  display.drawBox(29, 280, 607, 320, 11);
}

}  // namespace

void displayFigures() {
  static Display display;
  printFigure("three scale pictures (strings, base bar, fill)",
              medianMicroseconds(9, 100, [] { drawScalePictures(display); }), "us", "< 1000 us");

  const std::string line(80, 'W');
  printFigure("clearScreen + 2000 characters of text", medianMicroseconds(9, 100, [&] {
                display.clearScreen();
                display.moveCursor(1, 1);
                for (int row = 0; row < 25; ++row) display.writeText(line);
              }),
              "us", "< 1000 us");

  // Each fill starts from the unfilled box: the outlines are drawn again, untimed.
  double fillUs = 0;
  constexpr int fills = 300;
  for (int i = 0; i < fills; ++i) {
    display.clearScreen();
    drawBallRowOutlines(display);
    fillUs += onceMicroseconds([] { display.floodFill(75, 285, 8, 11); }) / fills;
  }
  printFigure("flood fill of the ball-row box", fillUs, "us", "< 1000 us");
}
