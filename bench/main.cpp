// The benchmark program: prints figures for the display, the window and the program. It is a
// measuring tool, not a test: nothing here passes or fails. `bench window-storm [SECONDS [GAME]]`
// gives the window's memory under a storm of keys instead; `bench window` only the window's figures;
// `bench games [N]` only the time of N whole games in a row (1000 unless told); `bench kept-run`
// only the page's kept run's figure.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "figures.h"

// With the argument "long", only the long runs (monkey, soak, key storm).
int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "window-storm") return windowStormFigure(argc - 2, argv + 2);
  if (argc > 1 && std::string_view(argv[1]) == "window") {
    windowFigures();
    return 0;
  }
  if (argc > 1 && std::string_view(argv[1]) == "games") {
    gamesInARowFigure(argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000);
    return 0;
  }
  if (argc > 1 && std::string_view(argv[1]) == "kept-run") {
    keptRunFigures();
    return 0;
  }
  if (argc > 1 && std::string_view(argv[1]) == "long") {
    longRunFigures();
    return 0;
  }
  std::printf("twelveballs benchmark (times are medians of means over many runs)\n\n");
  displayFigures();
  std::printf("\n");
  programFigures();
  gameFigures();
  methodFigures();
  keptRunFigures();
  std::printf("\n");
  windowFigures();
  idleWindowFigure();
  std::printf("\n");
  longRunFigures();
  return 0;
}
