#pragma once
// The benchmark's figures: each is a small function that measures one thing and prints one or more
// lines "name: value unit (target ...)". Figures print, they never pass or fail.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

// Runs `work` `repetitions` times (after one untimed warm-up run) and gives the mean time of one
// run in microseconds.
inline double meanMicroseconds(int repetitions, const std::function<void()>& work) {
  work();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repetitions; ++i) work();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / repetitions;
}

// The time of one run of `work`, in microseconds (for work that changes what it works on).
inline double onceMicroseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return spent.count();
}

// The median of a few figures (the upper one of an even count's middle pair).
inline double median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// The median over `samples` of meanMicroseconds(repetitions, work): the machine is shared, and a
// median is not moved by the few samples that another process slowed down.
inline double medianMicroseconds(int samples, int repetitions, const std::function<void()>& work) {
  std::vector<double> means;
  for (int i = 0; i < samples; ++i) means.push_back(meanMicroseconds(repetitions, work));
  return median(means);
}

inline void printFigure(const char* name, double value, const char* unit, const char* target) {
  std::printf("%-52s %12.3f %-8s (target %s)\n", name, value, unit, target);
}

// Headless display: drawing the scale pictures, text, flood fill.
void displayFigures();
// The sharp scaling of a whole changed screen (no window needed); then, under the DISPLAY in the
// environment (Xvfb in practice), the hand-over to the window system alone and the cost of a
// present with each renderer. Prints a note instead of the window figures when there is no
// display.
void windowFigures();
// The program on the headless backend: start-up drawing, engine boundaries per second.
void programFigures();
// One whole game on the headless backend, start-up to the verdict, and the verdict it got.
void gameFigures();
// `games` whole games in a row, one line with their time: what bench/gamesInTurns.sh compares
// between two builds.
void gamesInARowFigure(int games);
// The help page with its judgement of the method, computed from a game's tables; the best-weighing search.
void methodFigures();
// The window while the title loop runs: CPU used over 10 s. Needs a display.
void idleWindowFigure();
// The game's window under random keys for SECONDS (argv[0], 600 if not given) with the program
// GAME (argv[1], the game built here if not given): its RSS over time. Needs a display with
// XTest; gives the bench's exit code.
int windowStormFigure(int argc, char** argv);
// The long runs headless: a monkey of 10 million step boundaries, a soak of 10,000 whole games,
// and the memory after a million random command keys; their faults, times, stack and memory.
void longRunFigures();
// The page's kept run: the time to make a tail log of it with the stack full.
void keptRunFigures();
