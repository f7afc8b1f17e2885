// The short log of a kept run (runCompaction.h), tested against the run it stands for: long random
// sessions of games, help pages, reviews, waits and stray command keys; at random moments where
// the log may be made short, a fresh program is brought back by the short log, and from then on
// both are given the same keys at the same times and compared after each move: screens, data,
// every routine pending and running. Every time is a whole number of counts, so that a pause of
// the two programs stands at the same point of its count (the log keeps counts, not
// microseconds). Where a short log cannot be made (a call of another kind pending), none is
// given, and the run stays as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "pageRun.h"
#include "platform/web/keep/programState.h"
#include "platform/web/keep/runCompaction.h"
#include "platform/web/keep/runLog.h"
#include "display/screen.h"
#include "engine/waits.h"

namespace {

using Rng = std::mt19937;

int below(Rng& rng, int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

// Lets pauses pass until the program waits for a key or a line, for three seconds at most: in a
// random session it may stand in the title loop, which never does.
void settle(PageRun& p) {
  for (int pauses = 0; p.paused() && pauses < 200; ++pauses) p.pass(15'000);
}
void typeLine(PageRun& p, const std::string& line) {
  p.type(line + "\r");
  settle(p);
}
std::string letterOf(int i) { return std::string(1, static_cast<char>('A' + i)); }

// A weighing of `count` balls a side from the rocking scale, the pans drawn from the twelve.
Moves weighing(Rng& rng) {
  const int count = 1 + below(rng, 3);
  std::vector<int> balls(12);
  for (int i = 0; i < 12; ++i) balls[static_cast<std::size_t>(i)] = i;
  std::shuffle(balls.begin(), balls.end(), rng);
  return [count, balls](PageRun& p) {
    p.press(KeyPress::functionKey(2));
    settle(p);
    typeLine(p, std::to_string(count));
    for (int i = 0; i < 2 * count; ++i) typeLine(p, letterOf(balls[static_cast<std::size_t>(i)]));
  };
}

// One move of a session, drawn from `rng`, the same for every program it is given to: one in
// `strayIn` a stray (F9 or a command key at any moment, keys typed wherever they land), which may
// leave a call of a kind that no short log rebuilds.
Moves drawMove(Rng& rng, int strayIn) {
  const int move = below(rng, strayIn) == 0 ? 7 + below(rng, 3) : below(rng, 7);
  switch (move) {
    case 0:
    case 1:
    case 2: {  // a game: the puzzle, one to three weighings, a verdict, the next game
      std::vector<Moves> weighings;
      for (int n = 1 + below(rng, 3); n > 0; --n) weighings.push_back(weighing(rng));
      const std::string ball = letterOf(below(rng, 12));
      const std::string weight = below(rng, 2) == 0 ? "H" : "L";
      const bool next = strayIn > 4 || below(rng, 4) != 0;
      return [weighings, ball, weight, next](PageRun& p) {
        startGame(p);
        for (std::size_t w = 0; w < weighings.size(); ++w) {
          if (w > 0) {  // back to the title loop, and F1 sets the scale rocking again
            p.press(KeyPress::typed(' '));
            p.pass(300'000);
            startGame(p);
          }
          weighings[w](p);
        }
        p.press(KeyPress::typed(' '));
        p.pass(300'000);
        p.press(KeyPress::functionKey(8));
        settle(p);
        typeLine(p, ball);
        typeLine(p, weight);
        if (next) {
          p.press(KeyPress::functionKey(9));
          p.pass(300'000);
        }
      };
    }
    case 3:
    case 4: {  // time passes
      const std::uint64_t us = countPeriodUs * (2 + rng() % 6'000);
      return [us](PageRun& p) { p.pass(us); };
    }
    case 5: {  // the help page, and a key back
      const std::uint64_t us = countPeriodUs * (rng() % 400);
      return [us](PageRun& p) {
        p.press(KeyPress::functionKey(5));
        p.pass(us);
        settle(p);
        p.press(KeyPress::typed(' '));
        p.pass(100'000);
      };
    }
    case 6: {  // a review of a stored game, and the next game
      const std::string game = std::to_string(1 + below(rng, 10));
      return [game](PageRun& p) {
        p.press(KeyPress::functionKey(3));
        settle(p);
        typeLine(p, game);
        p.press(KeyPress::typed(' '));
        p.pass(300'000);
      };
    }
    case 7: {  // F9 at some moment
      const std::uint64_t us = countPeriodUs * (rng() % 800);
      return [us](PageRun& p) {
        p.press(KeyPress::functionKey(9));
        p.pass(us);
      };
    }
    case 8: {  // a command key at some moment, stray or not
      const int keys[] = {1, 2, 3, 5, 8};
      const int key = keys[below(rng, 5)];
      const std::uint64_t us = countPeriodUs * (rng() % 4'000);
      return [key, us](PageRun& p) {
        p.press(KeyPress::functionKey(key));
        p.pass(us);
      };
    }
    default: {  // a few keys typed, wherever they land
      const char typed[] = {' ', '\r', '1', '2', 'A', 'B', 'H', 'L', 'x'};
      std::vector<char> keys(static_cast<std::size_t>(1 + below(rng, 3)));
      for (char& c : keys) c = typed[below(rng, 9)];
      const std::uint64_t us = countPeriodUs * (rng() % 1'000);
      return [keys, us](PageRun& p) {
        for (const char c : keys) p.press(KeyPress::typed(c));
        p.pass(us);
      };
    }
  }
}

std::vector<float> drawsOf(Rng& rng) {
  std::vector<float> draws(37);
  for (float& draw : draws) draw = static_cast<float>(rng() % 1000) / 1000.0f;
  return draws;
}

// The live program's script of draws, as it stands after `taken` of them.
std::vector<float> goneOn(std::vector<float> draws, std::size_t taken) {
  std::rotate(draws.begin(), draws.begin() + static_cast<std::ptrdiff_t>(taken % draws.size()), draws.end());
  return draws;
}

TEST(RunCompaction, AShortLogBringsBackARunThatThenPlaysOnAsTheLongOneDoesInLongRandomSessions) {
  int shortened = 0;
  int refused = 0;
  for (unsigned session = 1; session <= 6; ++session) {
    const int strayIn = session <= 2 ? 4 : 40;
    Rng rng(session);
    const std::vector<float> draws = drawsOf(rng);
    PageRun kept(countPeriodUs * (2'000 + session), 0);
    kept.lateUs = 7 * countPeriodUs;
    kept.program.display.scriptRandom(draws);
    kept.keepNew();
    std::unique_ptr<PageRun> back;  // brought back by a short log, once one was made
    for (int move = 0; move < 120; ++move) {
      const Moves next = drawMove(rng, strayIn);
      next(kept);
      if (back) {
        next(*back);
        expectSamePlace(kept.program, back->program,
                        "session " + std::to_string(session) + ", move " + std::to_string(move));
        if (testing::Test::HasFailure()) return;
      }
      if (kept.program.engine.finished()) break;  // a key reached the title loop, which ends the run
      if (!atShorteningMoment(kept.program) || below(rng, 3) != 0) continue;
      const std::optional<RunLog> shorter = compactRunLog(kept.program, kept.keeper.lastShared());
      if (!shorter) {
        ++refused;
        continue;
      }
      ++shortened;
      back = std::make_unique<PageRun>(countPeriodUs * (14 + static_cast<std::uint64_t>(move)), 0);
      back->lateUs = kept.lateUs;
      ASSERT_TRUE(back->resume(writeRunLog(*shorter))) << "session " << session << ", move " << move;
      back->program.display.scriptRandom(goneOn(draws, kept.keeper.log().draws.size()));
      back->setSinceLastRunUs(kept.sinceLastRunUs());
      expectSamePlace(kept.program, back->program, "brought back at move " + std::to_string(move));
    }
  }
  EXPECT_GE(shortened, 20) << "short logs made (" << refused << " refused)";
}

// The moments where a short log is made and where none is, and a short log changed in its data.
TEST(RunCompaction, AShortLogIsMadeOnlyWhereItsKeysRebuildEveryCallAndIsRefusedWhenItsDataIsChanged) {
  struct Case {
    const char* moment;
    Moves reach;
    bool made;
  };
  const Case cases[] = {
      {"the title loop at start-up", [](PageRun& p) { p.pass(700'000); }, true},
      {"the title loop after a verdict and F9",
       [](PageRun& p) {
         spaceThenAGame(p);
         p.press(KeyPress::functionKey(9));
         p.pass(400'000);
       },
       true},
      {"the rocking scale", startGame, false},
      {"a line being typed",
       [](PageRun& p) {
         startGame(p);
         p.press(KeyPress::functionKey(2));
         p.untilInput();
         p.type("1");
       },
       false},
      {"the title loop over a rocking scale's call left by F9",
       [](PageRun& p) {
         startGame(p);
         p.press(KeyPress::functionKey(9));
         p.pass(400'000);
       },
       false},
  };
  for (const Case& c : cases) {
    PageRun kept(countPeriodUs * 3'000, 0);
    kept.lateUs = 7 * countPeriodUs;
    kept.program.display.scriptRandom({0.55f, 0.2f, 0.9f, 0.7f});
    kept.keepNew();
    c.reach(kept);
    const std::optional<RunLog> shorter = compactRunLog(kept.program, "");
    ASSERT_EQ(shorter.has_value(), c.made) << c.moment;
    EXPECT_EQ(atShorteningMoment(kept.program), c.made) << c.moment;
    if (!shorter) continue;
    PageRun back(countPeriodUs * 20, 0);
    ASSERT_TRUE(back.resume(writeRunLog(*shorter))) << c.moment;
    expectSamePlace(kept.program, back.program, c.moment);

    // The data of another moment, or damaged, does not fit the calls the keys rebuilt.
    RunLog changed = *shorter;
    std::string& settled = changed.steps.back().settled;
    ASSERT_FALSE(settled.empty()) << c.moment;
    settled.erase(settled.size() / 2, 1);
    EXPECT_FALSE(PageRun(countPeriodUs * 20, 0).resume(writeRunLog(changed))) << c.moment << ": data cut short";
    changed = *shorter;
    changed.steps.back().keys.push_back(KeyPress::typed(' '));
    EXPECT_FALSE(PageRun(countPeriodUs * 20, 0).resume(writeRunLog(changed))) << c.moment << ": a settling step with a key";
  }
}

// The data a short log settles is set only where the routines made the rest alike: the traps, the
// key queue and the captured images must already agree.
TEST(RunCompaction, TheDataIsSetOnlyOnAProgramWhoseRoutinesMadeTheSameRest) {
  PageRun from(countPeriodUs * 3'000, 0);
  from.keepNew();
  from.pass(700'000);
  from.program.state.gameNo = 7;
  const std::string data = writeProgramState(from.program);

  PageRun alike(countPeriodUs * 3'000, 0);
  alike.keepNew();
  alike.pass(100'000);
  ASSERT_TRUE(setProgramState(writeProgramState(from.program, &alike.program.display), alike.program));
  EXPECT_EQ(alike.program.state.gameNo, 7);
  EXPECT_TRUE(alike.program.display.framebuffer() == from.program.display.framebuffer());

  PageRun booting(countPeriodUs * 3'000, 0);  // booted, its start-up drawing not yet run: no traps armed
  EXPECT_FALSE(setProgramState(data, booting.program));
  EXPECT_EQ(booting.program.state.gameNo, 0) << "nothing set";
  PageRun queued(countPeriodUs * 3'000, 0);
  queued.keepNew();
  queued.pass(100'000);
  queued.program.display.pressKey(KeyPress::typed('x'));
  EXPECT_FALSE(setProgramState(data, queued.program)) << "a key queued";
  EXPECT_FALSE(setProgramState(data.substr(0, data.size() - 4), alike.program)) << "cut short";
  EXPECT_FALSE(setProgramState(data + "A", alike.program)) << "longer";
  EXPECT_FALSE(setProgramState("not a word!", alike.program));
}

}  // namespace
