// The long runs: a monkey of random keys of every kind for 10 million step boundaries, a soak of
// 10,000 whole games (5,000 by the book in one program, 5,000 at random in another), and the
// memory after a storm of random command keys. Each prints its faults, its time, the deepest
// stack of pending calls and the resident memory, with targets.
#include <algorithm>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

#include "bookPlay.h"
#include "figures.h"
#include "processMemory.h"
#include "randomPlay.h"

namespace {

// What a long run found, printed the same way for each.
struct RunRecord {
  std::uint64_t looks = 0;
  std::size_t deepest = 0;
  int unexpectedEnds = 0;
  int unaccountedRoutines = 0;  // routines alive beyond the running one and the pending calls
  int restarts = 0;
  int longestDeadF9 = 0;  // in actions, for F9 that started no new game at first
  int heldF9 = 0;         // times F9 started no new game at first because it was held
  DeadKeyWatch deadKeys;

  // After every random action, and after every game: the stack, the routines it holds, the keys.
  void look(const Harness& h) {
    ++looks;
    deepest = std::max(deepest, h.depth());
    if (Routine::alive() != h.depth() + (h.ended() ? 0 : 1)) ++unaccountedRoutines;
    deadKeys.look(h);
  }
};

void printRun(const char* what, const RunRecord& run, double seconds, double peakStartMb, double peakEndMb,
              std::size_t deepestAtStart) {
  std::printf("%s\n", what);
  printFigure("  program ended unexpectedly", run.unexpectedEnds, "times", "0");
  printFigure("  command keys dead to the end of a run", run.deadKeys.deadAtEnd(), "keys", "0");
  if (run.deadKeys.deadAtEnd() > 0) std::printf("    dead: %s\n", run.deadKeys.deadKeys().c_str());
  printFigure("  longest wait of a pressed, held key", static_cast<double>(run.deadKeys.longestWait()), "actions",
              "reported");
  printFigure("  routines alive beyond the pending calls", run.unaccountedRoutines, "times", "0");
  printFigure("  deepest stack of pending calls", static_cast<double>(run.deepest), "entries", "<= 1000");
  printFigure("  looks at the stack and the keys", static_cast<double>(run.looks), "looks", "reported");
  printFigure("  time", seconds, "s", "reported");
  printFigure("  peak resident memory, start of the run", peakStartMb, "MiB", "reported");
  std::printf("    (after the first 1%% of the run, the stack then at most %zu entries deep)\n", deepestAtStart);
  printFigure("  peak resident memory, end of the run", peakEndMb, "MiB", "start + the stack");
}

void monkeyFigure() {
  constexpr std::uint64_t boundariesToRun = 10'000'000;
  RandomPlayer player(2024, KeyMix::EveryKind);
  RunRecord run;
  std::uint64_t boundaries = 0;
  double peakStartMb = 0;
  std::size_t deepestAtStart = 0;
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
      if (peakStartMb == 0 && boundaries >= boundariesToRun / 100) {
        peakStartMb = peakResidentMb();
        deepestAtStart = run.deepest;
      }
    }
  });
  printRun("monkey: random keys of every kind for 10 million step boundaries (headless)", run, us / 1e6,
           peakStartMb, peakResidentMb(), deepestAtStart);
  printFigure("  runs (F10 or a key in the title loop ends one)", run.restarts + 1, "runs", "reported");
}

// How a game of the soak went: what went wrong ("" when nothing did), and whether play must go
// on in a fresh program.
struct GameResult {
  std::string fault;
  bool freshProgram = false;
};

// F9 (and Enter for a line being typed, since F9 pressed then starts once the line ends); true
// when a new game began.
bool newGameByF9(Harness& h) {
  const float gameBefore = h.program.state.gameNo;
  h.pressF(9);
  h.settle();
  for (int lines = 0; lines < 10 && h.waiting() == Engine::Waiting::Line; ++lines) {
    h.type("1\r");
    h.settle();
  }
  return h.program.state.gameNo > gameBefore;
}

// A random game: random actions with the command keys but F10, then F9, which must start a new
// game. When it does not, random play goes on with F9 every 50 actions: a key dead for 2,000
// actions counts as dead for good and play goes on in a fresh program.
GameResult playAtRandom(Harness& h, RandomPlayer& player, RunRecord& run) {
  // The odd ball and its weight drawn from the player's generator, so that every run is the same.
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  h.program.display.scriptRandom({unit(player.generator()), unit(player.generator())});
  const int actions = 10 + player.pick(200);
  for (int i = 0; i < actions && !h.ended(); ++i) {
    player.act(h);
    run.look(h);
  }
  if (h.ended()) return {};
  const bool held = h.program.display.traps().trap(9).held;
  if (newGameByF9(h)) return {};
  run.heldF9 += held;
  const std::string why = held ? "F9 started no new game (it was held)" : "F9 started no new game";
  constexpr int deadForGood = 2000;
  for (int i = 1; i <= deadForGood && !h.ended(); ++i) {
    player.act(h);
    run.look(h);
    if (i % 50 == 0 && newGameByF9(h)) {
      run.longestDeadF9 = std::max(run.longestDeadF9, i);
      return {why + ", until " + std::to_string(i) + " actions later", false};
    }
  }
  return {why + ", nor in 2000 actions after", true};
}

// `games` games in one program, each played by `play`. After a fault that calls for it (or an
// end) play goes on in a fresh program, so that one fault does not hide the rest.
template <class Play>
void soakFigure(const char* title, int games, Play play) {
  RunRecord run;
  int faults = 0, deadForGood = 0;
  std::string firstFault;
  double peakStartMb = 0;
  std::size_t deepestAtStart = 0;
  resetPeakResidentMb();
  const double us = onceMicroseconds([&] {
    auto h = std::make_unique<Harness>();
    h->settle();
    bool first = true;
    for (int game = 1; game <= games; ++game) {
      const GameResult result = play(*h, first, run);
      first = false;
      run.look(*h);
      if (h->ended()) ++run.unexpectedEnds;
      if (!result.fault.empty()) ++faults;
      if (!result.fault.empty() && firstFault.empty()) firstFault = "game " + std::to_string(game) + ": " + result.fault;
      if (result.freshProgram || h->ended()) {
        deadForGood += result.freshProgram;
        run.deadKeys.endRun();
        h = std::make_unique<Harness>();
        h->settle();
        first = true;
        ++run.restarts;
      }
      if (game == games / 100) {
        peakStartMb = peakResidentMb();
        deepestAtStart = run.deepest;
      }
    }
    run.deadKeys.endRun();
  });
  printRun(title, run, us / 1e6, peakStartMb, peakResidentMb(), deepestAtStart);
  printFigure("  games that went wrong", faults, "games", "0");
  printFigure("  of them ending in a fresh program", deadForGood, "games", "0");
  if (run.longestDeadF9 > 0) {
    printFigure("  of them with F9 held when it was pressed", run.heldF9, "games", "0");
    printFigure("  longest until F9 started a new game again", run.longestDeadF9, "actions", "0");
  }
  if (!firstFault.empty()) std::printf("    the first: %s\n", firstFault.c_str());
}

void soakFigures() {
  std::mt19937 answers(77);
  soakFigure("soak: 5,000 whole games by the book, one program (headless)", 5000,
             [&](Harness& h, bool first, RunRecord&) {
               const std::string fault = playByTheBook(h, answers, first).fault;
               return GameResult{fault, !fault.empty()};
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
  // The live heap, sampled every 10,000 keys from the 10,000th on: it rises and falls with what
  // the pending calls hold (a help screen keeps a copy of the screen it covers).
  double liveLeast = 1e9, liveMost = 0;
  const double us = onceMicroseconds([&] {
    for (const std::uint64_t keys : {10'000, 100'000, 1'000'000}) {
      while (player.commandKeys() < keys && !h->ended()) {
        const std::uint64_t before = player.commandKeys();
        player.act(*h);
        if (player.commandKeys() >= 10'000 && player.commandKeys() / 10'000 != before / 10'000) {
          liveLeast = std::min(liveLeast, liveHeapMb());
          liveMost = std::max(liveMost, liveHeapMb());
        }
      }
      const std::string name = "  peak resident memory after " + std::to_string(keys) + " command keys";
      printFigure(name.c_str(), peakResidentMb(), "MiB", keys == 10'000 ? "reported" : "= after 10,000");
      std::printf("    then: %zu pending calls, %zu routines alive, %.3f MiB live on the heap, %.3f MiB resident\n",
                  h->depth(), Routine::alive(), liveHeapMb(), residentMb());
    }
  });
  printFigure("  least live heap, sampled every 10,000 keys", liveLeast, "MiB", "reported");
  printFigure("  most live heap, sampled every 10,000 keys", liveMost, "MiB", "bounded");
  printFigure("  time", us / 1e6, "s", "reported");
  if (h->ended()) std::printf("    the program ended after %llu command keys\n", static_cast<unsigned long long>(player.commandKeys()));
}

// Runs `figure` in a child process, so that its memory figures start from a fresh heap rather than
// from what the runs before it left resident.
void inOwnProcess(void (*figure)()) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) {
    figure();
    return;
  }
  if (child == 0) {
    figure();
    std::fflush(stdout);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::printf("    (the run ended abnormally: status %d)\n", status);
}

}  // namespace

void longRunFigures() {
  inOwnProcess(monkeyFigure);
  std::printf("\n");
  inOwnProcess(soakFigures);
  std::printf("\n");
  inOwnProcess(keyStormMemoryFigure);
}
