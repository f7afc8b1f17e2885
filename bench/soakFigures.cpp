// The long runs: a monkey of random keys of every kind for 10 million step boundaries, a soak of
// 10,000 whole games (5,000 by the book in one program, 5,000 at random in another), and the
// memory after a storm of random command keys. Each prints its faults, its time, the deepest
// stack of pending calls and the resident memory, with targets.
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
// game. Gives what went wrong, or "".
std::string playAtRandom(Harness& h, RandomPlayer& player, RunRecord& run) {
  const int actions = 10 + player.pick(200);
  for (int i = 0; i < actions && !h.ended(); ++i) {
    player.act(h);
    run.look(h);
  }
  if (h.ended()) return "";
  const float gameBefore = h.program.state.gameNo;
  const bool heldBefore = h.program.display.traps().trap(9).held;
  h.pressF(9);
  h.settle();
  // F9 pressed while a line is typed starts once the line ends.
  for (int lines = 0; lines < 10 && h.waiting() == Engine::Waiting::Line; ++lines) {
    h.type("1\r");
    h.settle();
  }
  if (h.program.state.gameNo > gameBefore) return "";
  return heldBefore ? "F9 started no new game: it was held" : "F9 started no new game";
}

// `games` games in one program, each played by `play`, which gives what went wrong or "". After
// a fault (or an end) play goes on in a fresh program, so that one fault does not hide the rest.
template <class Play>
void soakFigure(const char* title, int games, Play play) {
  RunRecord run;
  int faults = 0;
  std::string firstFault;
  double peakStartMb = 0;
  resetPeakResidentMb();
  const double us = onceMicroseconds([&] {
    auto h = std::make_unique<Harness>();
    h->settle();
    bool first = true;
    for (int game = 1; game <= games; ++game) {
      const std::string fault = play(*h, first, run);
      first = false;
      run.look(*h);
      if (h->ended()) ++run.unexpectedEnds;
      if (!fault.empty()) ++faults;
      if (!fault.empty() && firstFault.empty()) firstFault = "game " + std::to_string(game) + ": " + fault;
      if (!fault.empty() || h->ended()) {
        run.deadKeys.endRun();
        h = std::make_unique<Harness>();
        h->settle();
        first = true;
        ++run.restarts;
      }
      if (game == games / 100) peakStartMb = peakResidentMb();
    }
    run.deadKeys.endRun();
  });
  printRun(title, run, us / 1e6, peakStartMb, peakResidentMb());
  printFigure("  games that went wrong", faults, "games", "0");
  if (!firstFault.empty()) std::printf("    the first: %s\n", firstFault.c_str());
}

void soakFigures() {
  std::mt19937 answers(77);
  soakFigure("soak: 5,000 whole games by the book, one program (headless)", 5000,
             [&](Harness& h, bool first, RunRecord& run) {
               const std::string fault = playByTheBook(h, answers, first).fault;
               run.look(h);
               return fault;
             });
  std::printf("\n");
  RandomPlayer player(78, KeyMix::CommandKeys);
  soakFigure("soak: 5,000 whole games at random, one program (headless)", 5000,
             [&](Harness& h, bool, RunRecord& run) { return playAtRandom(h, player, run); });
}

// Random command keys (not F10) with lines and keys where asked and time passing, in one program;
// the peak resident memory and the stack's depth after 10,000, 100,000 and 1,000,000 of them.
void keyStormMemoryFigure() {
  RandomPlayer player(5, KeyMix::CommandKeys);
  auto h = std::make_unique<Harness>();
  h->settle();
  resetPeakResidentMb();
  std::printf("storm of random command keys in one program (headless)\n");
  const double us = onceMicroseconds([&] {
    for (const std::uint64_t keys : {10'000, 100'000, 1'000'000}) {
      while (player.commandKeys() < keys && !h->ended()) player.act(*h);
      const std::string name = "  peak resident memory after " + std::to_string(keys) + " command keys";
      printFigure(name.c_str(), peakResidentMb(), "MiB", keys == 10'000 ? "reported" : "= after 10,000");
      std::printf("    stack of pending calls then: %zu entries, routines alive %zu\n", h->depth(), Routine::alive());
    }
  });
  printFigure("  time", us / 1e6, "s", "reported");
  if (h->ended()) std::printf("    the program ended after %llu command keys\n", static_cast<unsigned long long>(player.commandKeys()));
}

}  // namespace

void longRunFigures() {
  monkeyFigure();
  std::printf("\n");
  soakFigures();
  std::printf("\n");
  keyStormMemoryFigure();
}
