// The benchmark program: prints figures for the display, the window and the program. It is a
// measuring tool, not a test: nothing here passes or fails.
#include <cstdio>

#include "figures.h"

int main() {
  std::printf("twelveballs benchmark (times are medians of means over many runs)\n\n");
  displayFigures();
  std::printf("\n");
  programFigures();
  gameFigures();
  methodFigures();
  std::printf("\n");
  windowFigures();
  idleWindowFigure();
  return 0;
}
