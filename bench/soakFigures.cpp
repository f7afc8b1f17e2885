// The long runs: a monkey of random keys of every kind for 10 million step boundaries, a soak of
// 10,000 whole games (by the book and at random, in turns, in one program), and the memory after
// a storm of random command keys. Each prints its faults, its time, the deepest stack of pending
// calls and the resident memory, with targets.
#include <algorithm>
#include <memory>

#include "bookPlay.h"
#include "figures.h"
#include "processMemory.h"
#include "randomPlay.h"

namespace {

// What a long run found, printed the same way for each.
struct RunRecord {
  std::size_t deepest = 0;
  int unexpectedEnds = 0;
  int unaccountedRoutines = 0;  // routines alive beyond the running one and the pending calls
  int restarts = 0;
  DeadKeyWatch deadKeys;

  // After every action: the stack and the routines it holds.
  void look(const Harness& h) {
    deepest = std::max(deepest, h.depth());
    if (Routine::alive() != h.depth() + (h.ended() ? 0 : 1)) ++unaccountedRoutines;
    deadKeys.look(h);
  }
};

void printRun(const char* what, const RunRecord& run, double seconds, double peakStartMb, double peakEndMb) {
  std::printf("%s\n", what);
  printFigure("  program ended unexpectedly", run.unexpectedEnds, "times", "0");
  printFigure("  command keys dead to the end of a run", run.deadKeys.deadAtEnd(), "keys", "0");
  if (run.deadKeys.deadAtEnd() > 0) std::printf("    dead: %s\n", run.deadKeys.deadKeys().c_str());
  printFigure("  longest wait of a pressed, held key", static_cast<double>(run.deadKeys.longestWait()), "actions",
              "reported");
  printFigure("  routines alive beyond the pending calls", run.unaccountedRoutines, "times", "0");
  printFigure("  deepest stack of pending calls", static_cast<double>(run.deepest), "entries", "<= 1000");
  printFigure("  time", seconds, "s", "reported");
  printFigure("  peak resident memory, start of the run", peakStartMb, "MiB", "reported");
  printFigure("  peak resident memory, end of the run", peakEndMb, "MiB", "= start");
}

void monkeyFigure() {
  constexpr std::uint64_t boundariesToRun = 10'000'000;
  RandomPlayer player(2024, KeyMix::EveryKind);
  RunRecord run;
  std::uint64_t boundaries = 0;
  double peakStartMb = 0;
  resetPeakResidentMb();
  const double us = onceMicroseconds([&] {
    while (boundaries < boundariesToRun) {
      auto h = std::make_unique<Harness>();
      player.restartRun();
      h->settle();
      while (!h->ended() && boundaries + h->program.engine.boundaryCount() < boundariesToRun) {
        player.act(*h);
        run.look(*h);
      }
      if (h->ended()) {
        ++run.restarts;
        if (!player.mayHaveEnded()) ++run.unexpectedEnds;
      }
      run.deadKeys.endRun();
      boundaries += h->program.engine.boundaryCount();
      if (peakStartMb == 0 && boundaries >= boundariesToRun / 100) peakStartMb = peakResidentMb();
    }
  });
  printRun("monkey: random keys of every kind for 10 million step boundaries (headless)", run, us / 1e6,
           peakStartMb, peakResidentMb());
  printFigure("  runs (F10 or a key in the title loop ends one)", run.restarts + 1, "runs", "reported");
}

// A random game: random actions with the command keys but F10, then F9, which must start a new
// game. Gives false when it did not.
bool playAtRandom(Harness& h, RandomPlayer& player, RunRecord& run) {
  const int actions = 10 + player.pick(200);
  for (int i = 0; i < actions && !h.ended(); ++i) {
    player.act(h);
    run.look(h);
  }
  if (h.ended()) return true;
  const float gameBefore = h.program.state.gameNo;
  h.pressF(9);
  h.settle();
  // F9 pressed while a line is typed starts once the line ends.
  for (int lines = 0; lines < 10 && h.waiting() == Engine::Waiting::Line; ++lines) {
    h.type("1\r");
    h.settle();
  }
  return h.program.state.gameNo > gameBefore;
}

void soakFigure() {
  constexpr int gamesToPlay = 10'000;
  RandomPlayer player(77, KeyMix::CommandKeys);
  RunRecord run;
  int wrongByTheBook = 0;
  int deadF9 = 0;
  std::string firstBookFault, firstRandomFault;
  double peakStartMb = 0;
  resetPeakResidentMb();
  const double us = onceMicroseconds([&] {
    auto h = std::make_unique<Harness>();
    h->settle();
    bool first = true;
    for (int game = 1; game <= gamesToPlay; ++game) {
      std::string fault;
      if (game % 2 == 1) {
        fault = playByTheBook(*h, player.generator(), first).fault;
        if (!fault.empty()) ++wrongByTheBook;
        if (!fault.empty() && firstBookFault.empty()) firstBookFault = "game " + std::to_string(game) + ": " + fault;
      } else if (!playAtRandom(*h, player, run)) {
        fault = "F9 did not start a new game after random play";
        ++deadF9;
        if (firstRandomFault.empty()) firstRandomFault = "game " + std::to_string(game) + ": " + fault;
      }
      first = false;
      run.look(*h);
      if (h->ended()) ++run.unexpectedEnds;
      if (!fault.empty() || h->ended()) {
        // Play goes on in a fresh program, so that one fault does not hide the rest.
        run.deadKeys.endRun(0);
        h = std::make_unique<Harness>();
        h->settle();
        first = true;
        ++run.restarts;
      }
      if (game == gamesToPlay / 100) peakStartMb = peakResidentMb();
    }
    run.deadKeys.endRun();
  });
  printRun("soak: 10,000 whole games, by the book and at random in turns (headless)", run, us / 1e6, peakStartMb,
           peakResidentMb());
  printFigure("  games by the book not ending \"Right\"", wrongByTheBook, "games", "0");
  printFigure("  random games after which F9 started no game", deadF9, "games", "0");
  printFigure("  fresh programs after a fault", run.restarts, "times", "0");
  if (!firstBookFault.empty()) std::printf("    first by the book: %s\n", firstBookFault.c_str());
  if (!firstRandomFault.empty()) std::printf("    first at random: %s\n", firstRandomFault.c_str());
}

// Random command keys (not F10) with lines and keys where asked and time passing, in one program.
void keyStormMemoryFigure() {
  RandomPlayer player(5, KeyMix::CommandKeys);
  auto h = std::make_unique<Harness>();
  h->settle();
  resetPeakResidentMb();
  double after10k = 0;
  std::size_t deepest = 0;
  const double us = onceMicroseconds([&] {
    while (player.commandKeys() < 1'000'000 && !h->ended()) {
      player.act(*h);
      deepest = std::max(deepest, h->depth());
      if (after10k == 0 && player.commandKeys() >= 10'000) after10k = peakResidentMb();
    }
  });
  std::printf("storm of random command keys in one program (headless)\n");
  printFigure("  peak resident memory after 10,000 command keys", after10k, "MiB", "reported");
  printFigure("  peak resident memory after 1,000,000 command keys", peakResidentMb(), "MiB", "= after 10,000");
  printFigure("  deepest stack of pending calls", static_cast<double>(deepest), "entries", "<= 1000");
  printFigure("  time", us / 1e6, "s", "reported");
  if (h->ended()) std::printf("    the program ended after %llu command keys\n", static_cast<unsigned long long>(player.commandKeys()));
}

}  // namespace

void longRunFigures() {
  monkeyFigure();
  std::printf("\n");
  soakFigure();
  std::printf("\n");
  keyStormMemoryFigure();
}
