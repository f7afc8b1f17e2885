// The window's memory under a long storm of random keys: the real game, started under the
// DISPLAY of the environment (Xvfb in practice: xvfb-run -a -s "-screen 0 1024x768x24" bench
// window-storm, the screen of the end-to-end test), gets random keys through the X server for a
// set time while its resident memory is sampled from /proc. A key that the title loop reads ends
// the game, as it should; the storm then starts it again and goes on, and the figures are those
// of the longest-lived run. Run on its own, not by the tests.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "figures.h"
#include "keyStorm.h"

extern char** environ;

namespace {

// Set by Ctrl+C or SIGTERM: the storm stops early, ends the game and reports what it has.
volatile sig_atomic_t stopRequested = 0;
void requestStop(int) { stopRequested = 1; }

// A field of /proc/PID/status in MB (VmRSS: resident now, VmHWM: the peak), or -1.
double statusMb(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1) / 1024.0;
  }
  return -1;
}

struct Sample {
  double seconds = 0;  // since the game started
  double rssMb = 0;
};

// One run of the game, from its start to its end or the end of the storm.
struct Run {
  pid_t pid = 0;
  double startSeconds = 0;
  double seconds = 0;
  long keys = 0;
  double peakMb = 0;
  std::vector<Sample> samples;

  // The highest RSS sampled from `fromSeconds` up to `toSeconds` of the run.
  double highestMb(double fromSeconds, double toSeconds) const {
    double highest = 0;
    for (const Sample& sample : samples) {
      if (sample.seconds >= fromSeconds && sample.seconds <= toSeconds) highest = std::max(highest, sample.rssMb);
    }
    return highest;
  }
};

class Storm {
 public:
  Storm(const char* game, double seconds) : game_(game), seconds_(seconds), keys_(8) {}

  int run() {
    if (!keys_.ready()) {
      std::printf("window storm: no X server with XTest at DISPLAY\n");
      return 1;
    }
    std::printf("window storm: %s, %.0f s of random keys; resident memory (RSS):\n", game_, seconds_);
    if (!startGame()) return 1;
    signal(SIGINT, requestStop);
    signal(SIGTERM, requestStop);
    while (elapsed() < seconds_ && !stopRequested) {
      Run& current = runs_.back();
      current.keys += keys_.gust();
      current.seconds = elapsed() - current.startSeconds;
      if (current.seconds >= (current.samples.empty() ? 0 : current.samples.back().seconds) + sampleEvery()) {
        sample(current);
      }
      int status = 0;
      if (waitpid(current.pid, &status, WNOHANG) == current.pid) {
        std::printf("  run %zu: the game ended by itself after %.0f s (exit code %d); started again\n",
                    runs_.size(), current.seconds, WEXITSTATUS(status));
        if (!startGame()) return 1;
      }
    }
    Run& last = runs_.back();
    sample(last);
    kill(last.pid, SIGTERM);
    int status = 0;
    waitpid(last.pid, &status, 0);
    report(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return 0;
  }

 private:
  double elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  double sampleEvery() const { return std::max(1.0, seconds_ / 60); }

  bool startGame() {
    Run run;
    char* argv[] = {const_cast<char*>(game_), nullptr};
    if (posix_spawn(&run.pid, game_, nullptr, nullptr, argv, environ) != 0 || !keys_.focusWindowOf(run.pid, 20)) {
      std::printf("window storm: %s gave no window\n", game_);
      if (run.pid > 0) kill(run.pid, SIGKILL);
      return false;
    }
    run.startSeconds = elapsed();
    runs_.push_back(run);
    return true;
  }

  void sample(Run& run) {
    run.samples.push_back({run.seconds, statusMb(run.pid, "VmRSS")});
    run.peakMb = std::max(run.peakMb, statusMb(run.pid, "VmHWM"));
    // Anonymous memory is the heap and the stacks; file pages are mostly code and fonts; shared
    // memory is the window's surface, handed to the X server.
    std::printf("  run %zu %6.0f s %9ld keys %7.1f MB (anonymous %5.1f, files %5.1f, shared %4.1f)\n", runs_.size(),
                run.seconds, run.keys, run.samples.back().rssMb, statusMb(run.pid, "RssAnon"),
                statusMb(run.pid, "RssFile"), statusMb(run.pid, "RssShmem"));
    std::fflush(stdout);
  }

  void report(int exitCode) const {
    long keys = 0;
    double peakMb = 0;
    const Run* longest = &runs_.front();
    for (const Run& run : runs_) {
      keys += run.keys;
      peakMb = std::max(peakMb, run.peakMb);
      if (run.seconds > longest->seconds) longest = &run;
    }
    const auto firstAfter = [&](double seconds) {
      for (const Sample& sample : longest->samples) if (sample.seconds >= seconds) return sample.rssMb;
      return longest->samples.back().rssMb;
    };
    printFigure("window storm: keys sent", static_cast<double>(keys), "keys", "random, seed 8");
    printFigure("window storm: runs (a title-loop key ends one)", static_cast<double>(runs_.size()), "", "-");
    printFigure("window storm: longest run", longest->seconds, "s", "-");
    printFigure("window storm: longest run, RSS after a tenth of it", firstAfter(longest->seconds / 10), "MB", "-");
    const double half = longest->seconds / 2;
    printFigure("window storm: longest run, highest RSS, first half", longest->highestMb(0, half), "MB", "-");
    printFigure("window storm: longest run, highest RSS, second half", longest->highestMb(half, longest->seconds),
                "MB", "first half + 1 MB: flat");
    printFigure("window storm: longest run, RSS at its end", longest->samples.back().rssMb, "MB", "-");
    printFigure("window storm: peak RSS of any run", peakMb, "MB", "bounded");
    printFigure("window storm: last run's exit code after SIGTERM", exitCode, "", "0");
  }

  const char* game_;
  double seconds_;
  KeyStorm keys_;
  std::vector<Run> runs_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

int windowStormFigure(int argc, char** argv) {
  const double seconds = argc > 0 ? std::atof(argv[0]) : 600;
  const char* game = argc > 1 ? argv[1] : TWELVEBALLS_GAME;
  if (!std::getenv("DISPLAY") || seconds <= 0) {
    std::printf("usage: bench window-storm [SECONDS [GAME]], under an X server (xvfb-run -a ...)\n");
    return 2;
  }
  return Storm(game, seconds).run();
}
