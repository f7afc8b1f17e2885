// The short log of a kept run (runCompaction.h), tested against the run it stands for: long random
// sessions of games, help pages, reviews, waits and stray command keys; at random moments where
// the log may be made short, a fresh program is brought back by the short log, and from then on
// both are given the same keys at the same times and compared after each move: screens, data,
// every routine pending and running. Every time is a whole number of counts, so that a pause of
// the two programs stands at the same point of its count (the log keeps counts, not
// microseconds). Where a short log cannot be made (a call of another kind pending: a review or a
// help page left by a command key, a verdict's reply of two letters), a tail log is tried in its
// place (runCompaction.h: in sessions this short, no call dropped, from the start of the first
// game), and the run brought back by it is compared the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
#include "program/shell/routines.h"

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

// The help page or a review at its key wait left by a space (0), by F9, by F1 (the scale rocks,
// then F9) or by F8 (a verdict, then F9); the last two leave it pending.
void leaveKeyWait(PageRun& p, int key) {
  if (key == 0) {
    p.press(KeyPress::typed(' '));
    return;
  }
  p.press(KeyPress::functionKey(key));
  settle(p);
  if (key == 8) {
    typeLine(p, "D");
    typeLine(p, "L");
  }
  if (key != 9) p.press(KeyPress::functionKey(9));
}

// One move of a session, drawn from `rng`, the same for every program it is given to (games,
// waits, help, reviews, F9 or another command key while the scale rocks or at the key wait after a
// weighing, help pages and reviews left by a space or a command key); one in `strayIn` a stray (F9
// or a command key at any moment, keys typed wherever they land), which may leave a call of a kind
// that no short log rebuilds.
Moves drawMove(Rng& rng, int strayIn) {
  constexpr int usualMoves = 11;
  const int move = below(rng, strayIn) == 0 ? usualMoves + below(rng, 3) : below(rng, usualMoves);
  switch (move) {
    case 0:
    case 1:
    case 2: {  // a game: the puzzle, one to three weighings, a verdict, the next game
      std::vector<Moves> weighings;
      for (int n = 1 + below(rng, 3); n > 0; --n) weighings.push_back(weighing(rng));
      const std::string ball = letterOf(below(rng, 12));
      const std::string weight = below(rng, 2) == 0 ? "H" : "L";
      const bool next = strayIn > 4 || below(rng, 4) != 0;
      // Now and then a space at the verdict's key wait first: the scale rocks again, for a while.
      const std::uint64_t rockedUs = below(rng, 4) == 0 ? countPeriodUs * (1 + rng() % 8'000) : 0;
      return [weighings, ball, weight, next, rockedUs](PageRun& p) {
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
          if (rockedUs > 0) {
            p.press(KeyPress::typed(' '));
            p.pass(rockedUs);
          }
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
    case 7: {  // a game begun and left by F9 while the scale rocks, at some pose
      const std::uint64_t us = countPeriodUs * (rng() % 12'000);
      return [us](PageRun& p) {
        startGame(p);
        p.pass(us);
        p.press(KeyPress::functionKey(9));
        p.pass(300'000);
      };
    }
    case 8: {  // while the scale rocks: a verdict, a review or F1 again; then F9
      const int keys[] = {1, 3, 8};
      const int key = keys[below(rng, 3)];
      const std::uint64_t us = countPeriodUs * (rng() % 8'000);
      return [key, us](PageRun& p) {
        startGame(p);
        p.pass(us);
        p.press(KeyPress::functionKey(key));
        settle(p);
        if (key == 8) {
          typeLine(p, "B");
          typeLine(p, "L");
        } else if (key == 3) {
          typeLine(p, "1");
        }
        p.press(KeyPress::functionKey(9));
        p.pass(300'000);
      };
    }
    case 9: {  // a weighing whose key wait, checked a few times, is left by a command key at once
      const int keys[] = {8, 8, 1, 2, 3, 5};
      const int key = keys[below(rng, 6)];
      const int checks = below(rng, 3);
      const Moves weigh = weighing(rng);
      const std::string game = std::to_string(1 + below(rng, 10));
      const int leftBy = std::array{0, 9, 1, 8}[static_cast<std::size_t>(below(rng, 4))];
      return [key, checks, weigh, game, leftBy](PageRun& p) {
        startGame(p);
        weigh(p);
        for (int run = 0; run < checks; ++run) p.run();
        p.press(KeyPress::functionKey(key));
        settle(p);
        if (key == 1 || key == 2) {  // a weighing again at once, or a key wait again; F8 at that one
          if (key == 1) weigh(p);
          p.press(KeyPress::functionKey(8));
          settle(p);
        }
        if (key == 3) {
          typeLine(p, game);
          leaveKeyWait(p, leftBy);
        } else if (key == 5) {
          leaveKeyWait(p, leftBy);
        } else {
          typeLine(p, "C");
          typeLine(p, "H");
          p.press(KeyPress::functionKey(9));
        }
        p.pass(300'000);
      };
    }
    case 10: {  // a verdict, at the title loop, while the scale rocks or after a weighing, its replies
               // in either case (one in six a ball of two letters); its key wait left by a command key
      const int from = below(rng, 3);
      const Moves weigh = weighing(rng);
      std::string ball(1, static_cast<char>((below(rng, 2) == 0 ? 'A' : 'a') + below(rng, 12)));
      if (below(rng, 6) == 0) ball += 'B';  // a reply of two letters
      const std::string weight = std::string(1, "HLhl"[below(rng, 4)]);
      const int keys[] = {1, 1, 3, 5};
      const int key = keys[below(rng, 4)];
      const int leftBy = std::array{0, 9, 1, 8}[static_cast<std::size_t>(below(rng, 4))];
      return [from, weigh, ball, weight, key, leftBy](PageRun& p) {
        startGame(p);
        if (from != 1) weigh(p);
        if (from == 0) {  // back to the title loop first
          p.press(KeyPress::typed(' '));
          p.pass(300'000);
        }
        p.press(KeyPress::functionKey(8));
        settle(p);
        typeLine(p, ball);
        typeLine(p, weight);
        p.press(KeyPress::functionKey(key));
        settle(p);
        if (key == 3) {
          typeLine(p, "1");
          leaveKeyWait(p, leftBy);
        } else if (key == 5) {
          leaveKeyWait(p, leftBy);
        } else {
          p.press(KeyPress::functionKey(9));  // while the scale rocks again
        }
        p.pass(300'000);
      };
    }
    case 11: {  // F9 at some moment
      const std::uint64_t us = countPeriodUs * (rng() % 800);
      return [us](PageRun& p) {
        p.press(KeyPress::functionKey(9));
        p.pass(us);
      };
    }
    case 12: {  // a command key at some moment, stray or not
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

// A game as a player plays it, drawn from `rng`: the puzzle and the rocking scale; in one game
// of four F9 while it rocks, at some pose; else one to three weighings begun at once, the prompts answered (F5
// or F9 at one of them now and then, acting once its line is entered), and a verdict given from
// the title loop, then F9; after one game of five, a review of a stored game from the title loop.
Moves playersGame(Rng& rng) {
  const bool leftRocking = below(rng, 4) == 0;
  const std::uint64_t rockedUs = countPeriodUs * (rng() % 10'000);
  const int weighings = 1 + below(rng, 3);
  const int atPrompt = below(rng, 8);  // 0: F5 at a prompt, 1: F9 at one, else neither
  const bool review = below(rng, 5) == 0;
  const std::string reviewed = std::to_string(1 + below(rng, 10));
  return [=](PageRun& p) {
    startGame(p);
    if (leftRocking) {
      p.pass(rockedUs);
      newGameNow(p);
      return;
    }
    for (int w = 0; w < weighings; ++w) {
      if (w > 0) {
        p.press(KeyPress::typed(' '));
        p.pass(300'000);
        startGame(p);
      }
      p.press(KeyPress::functionKey(2));
      p.untilInput();
      const bool last = w == weighings - 1;
      if (last && atPrompt == 1) {  // F9 at the count's prompt begins the next game once it is entered
        p.press(KeyPress::functionKey(9));
        p.type("1\r");
        p.pass(400'000);
        return;
      }
      if (last && atPrompt == 0) p.press(KeyPress::functionKey(5));
      p.answer("1");
      if (last && atPrompt == 0) p.answer(" ");  // the help page, and a key back
      p.answer("A");
      p.answer("B");
    }
    p.press(KeyPress::typed(' '));
    p.pass(300'000);
    verdictThenNewGame(p);
    if (!review) return;
    p.press(KeyPress::functionKey(3));
    p.untilInput();
    p.answer(reviewed);
    p.press(KeyPress::typed(' '));
    p.pass(400'000);
  };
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

TEST(RunCompaction, AShortOrTailLogBringsBackARunThatThenPlaysOnAsTheLongOneDoesInLongRandomSessions) {
  int shortened = 0;
  int refused = 0;
  int overRocking = 0;  // made with a call of the rocking scale pending
  int overKeyWait = 0;  // made with a key wait after a weighing pending
  int overVerdict = 0;  // made with a verdict's key wait pending
  int overHelp = 0;     // made with a help page pending
  int tails = 0;        // tail logs made where no short log was
  std::size_t startsTried = 0;  // where a tail log would begin, as the keepers noted them
  for (unsigned session = 1; session <= 9; ++session) {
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
      std::optional<RunLog> shorter = compactRunLog(kept.program, kept.keeper.log(), kept.keeper.lastShared());
      if (!shorter) {
        // Where no short log is made, a tail log, from the start of the first game; where it may
        // begin, the keepers noted as their runs went.
        ++refused;
        const std::string at = "session " + std::to_string(session) + ", move " + std::to_string(move);
        startsTried += expectTailStartsNotedAsFound(kept.keeper, at);
        if (back) startsTried += expectTailStartsNotedAsFound(back->keeper, at + ", brought back");
        if (testing::Test::HasFailure()) return;
        shorter = tailRunLog(kept.program, kept.keeper.log());
        if (!shorter) continue;
        ++tails;
      }
      ++shortened;
      const std::vector<Engine::RoutineView> calls = kept.program.engine.pendingCalls();
      overRocking += std::any_of(calls.begin(), calls.end(), [](const Engine::RoutineView& call) {
        return call.held == Engine::Held::Subroutine;
      });
      overKeyWait += std::any_of(calls.begin(), calls.end(), [](const Engine::RoutineView& call) {
        return call.root == routineId(weighingKeyWait);
      });
      overVerdict += std::any_of(calls.begin(), calls.end(), [](const Engine::RoutineView& call) {
        return call.root == routineId(solvePuzzle);
      });
      overHelp += std::any_of(calls.begin(), calls.end(), [](const Engine::RoutineView& call) {
        return call.root == routineId(showHelp);
      });
      back = std::make_unique<PageRun>(countPeriodUs * (14 + static_cast<std::uint64_t>(move)), 0);
      back->lateUs = kept.lateUs;
      ASSERT_TRUE(back->resume(writeRunLog(*shorter))) << "session " << session << ", move " << move;
      back->program.display.scriptRandom(goneOn(draws, kept.keeper.log().draws.size()));
      back->setSinceLastRunUs(kept.sinceLastRunUs());
      expectSamePlace(kept.program, back->program, "brought back at move " + std::to_string(move));
    }
  }
  EXPECT_GE(shortened, 20) << "short logs made (" << refused << " refused)";
  EXPECT_GE(tails, 5) << "tail logs made where no short log was (of " << refused << ")";
  EXPECT_GE(startsTried, 20u) << "starts of games a tail log would be tried from";
  RecordProperty("tailLogsMade", tails);
  EXPECT_GE(overRocking, 5) << "short logs made over a rocking scale's call (of " << shortened << ")";
  RecordProperty("shortLogsMade", shortened);
  EXPECT_GE(overKeyWait, 5) << "short logs made over a key wait after a weighing (of " << shortened << ")";
  RecordProperty("overARockingScale", overRocking);
  EXPECT_GE(overVerdict, 5) << "short logs made over a verdict's key wait (of " << shortened << ")";
  RecordProperty("overAKeyWait", overKeyWait);
  RecordProperty("overAVerdict", overVerdict);
  EXPECT_GE(overHelp, 5) << "short logs made over a help page (of " << shortened << ")";
  RecordProperty("overAHelpPage", overHelp);
}

// A long run of games in which the player presses F9 while the scale rocks (at each pose in
// turn), until the stack is full one game in fifty played as playersGame plays them, kept as the
// page keeps it (once the stack is full, each game drops the two oldest calls, and the oldest
// left may be a picture whose pass was dropped):
// what is kept stays under its bound once the games have filled the stack of pending calls, and
// a reload from it comes back alike and plays on.
TEST(RunCompaction, ALongRunWithF9WhileTheScaleRocksKeepsNoMoreThanItsBound) {
  constexpr std::size_t bound = 48'000;
  constexpr std::uint64_t poseUs = 1'250'000;
  Rng rng(25);
  PageRun kept(1'000'000);
  kept.program.display.scriptRandom({0.55f, 0.2f, 0.9f, 0.7f});
  kept.keepNew();
  std::size_t most = 0;
  for (int game = 0; game < 2000; ++game) {
    if (game % 50 == 49 && game < 500) {
      playersGame(rng)(kept);
    } else {
      startGame(kept);
      kept.pass(static_cast<std::uint64_t>(game % 4) * poseUs);
      newGameNow(kept);
    }
    ASSERT_FALSE(kept.program.engine.finished()) << "game " << game;
    most = std::max(most, writeRunLog(kept.keeper.log()).size());
  }
  const std::string text = writeRunLog(kept.keeper.log());
  EXPECT_GE(kept.program.engine.pendingDepth(), Engine::stackRoom - 2) << "the games filled the stack";
  EXPECT_LT(most, bound) << "the most kept after a game";
  RecordProperty("mostBytesKept", static_cast<int>(most));
  RecordProperty("bytesKeptAtTheEnd", static_cast<int>(text.size()));

  PageRun back(2'000);
  ASSERT_TRUE(back.resume(text));
  expectSamePlace(kept.program, back.program, "after 2000 games");
  back.program.display.scriptRandom({0.3f, 0.6f});
  kept.program.display.scriptRandom({0.3f, 0.6f});
  back.setSinceLastRunUs(kept.sinceLastRunUs());
  for (PageRun* p : {&kept, &back}) {
    startGame(*p);
    p->pass(2 * poseUs);
    newGameNow(*p);
    spaceThenAGame(*p);
  }
  expectSamePlace(kept.program, back.program, "two games after");
}

// A program brought back by what `kept` keeps stands where it stands (`moment`), and the two play
// on alike: `game`, then a game to its verdict.
void expectAReloadPlaysOnAlike(PageRun& kept, const Moves& game, const std::string& moment) {
  PageRun back(2'000);
  ASSERT_TRUE(back.resume(writeRunLog(kept.keeper.log())));
  expectSamePlace(kept.program, back.program, moment);
  back.program.display.scriptRandom({0.3f, 0.6f});
  kept.program.display.scriptRandom({0.3f, 0.6f});
  back.setSinceLastRunUs(kept.sinceLastRunUs());
  for (PageRun* p : {&kept, &back}) {
    game(*p);
    spaceThenAGame(*p);
  }
  expectSamePlace(kept.program, back.program, "two games after");
}

// A long run of `games` games, each played by `game` but one in forty (or as many as given) solved after a space (one
// call left instead of as many as the others leave, so that the oldest call left when the full
// stack drops the oldest is in turn each of the calls a game leaves): what is kept stays under
// `bound` once the stack is full, it is made short there, also where the calls beneath the
// oldest were dropped, and a reload from it plays on alike.
void expectABoundedLongRun(const std::function<void(PageRun&, int)>& game, int games, std::size_t bound,
                           int solvedAfterASpaceEvery = 40) {
  PageRun kept(1'000'000);
  kept.program.display.scriptRandom({0.55f, 0.2f, 0.9f, 0.7f});
  kept.keepNew();
  std::size_t most = 0;
  std::size_t sizeBefore = 0;
  int shortenedFull = 0;  // times the log was made short with the stack full
  int overAnOldestCallWithoutItsPass = 0;
  for (int n = 0; n < games; ++n) {
    if (n % solvedAfterASpaceEvery == solvedAfterASpaceEvery - 1) {
      startGame(kept);
      weighAgainstB(kept);
      giveVerdict(kept);
      newGameNow(kept);
    } else {
      game(kept, n);
    }
    ASSERT_FALSE(kept.program.engine.finished()) << "game " << n;
    const std::size_t size = writeRunLog(kept.keeper.log()).size();
    if (kept.program.engine.pendingDepth() >= Engine::stackRoom - 2) {  // full, but for the calls a game drops
      most = std::max(most, size);
      if (size < sizeBefore) {
        ++shortenedFull;
        overAnOldestCallWithoutItsPass += kept.program.engine.pendingCalls().front().root != routineId(titleLoop);
      }
    }
    sizeBefore = size;
  }
  EXPECT_GE(shortenedFull, 3) << "made short with the stack full";
  EXPECT_GE(overAnOldestCallWithoutItsPass, 1) << "made short where the oldest call's pass was dropped";
  EXPECT_LT(most, bound) << "the most kept after a game, the stack full";
  testing::Test::RecordProperty("mostBytesKept", static_cast<int>(most));

  expectAReloadPlaysOnAlike(kept, [&](PageRun& p) { game(p, 0); }, "after " + std::to_string(games) + " games");
}

// Each game solved by F8 at the key wait after its weighing, as a player does who gives the
// verdict without a space first; the key wait now and then checked more than once.
TEST(RunCompaction, ALongRunOfVerdictsAtTheKeyWaitAfterAWeighingKeepsNoMoreThanItsBound) {
  expectABoundedLongRun(
      [](PageRun& p, int n) {
        startGame(p);
        weighAgainstB(p);
        for (int run = 0; run < n % 3; ++run) p.run();  // runs in which the key wait only checks
        verdictThenNewGame(p);
      },
      600, 42'000);
}

// Each game's verdict given from the title loop, a space at its key wait (the scale rocks again)
// and F9 at some pose.
TEST(RunCompaction, ALongRunOfVerdictsFollowedByTheRockingScaleKeepsNoMoreThanItsBound) {
  expectABoundedLongRun(
      [](PageRun& p, int n) {
        startGame(p);
        weighAgainstB(p);
        giveVerdict(p);
        p.press(KeyPress::typed(' '));
        p.pass(300'000 + static_cast<std::uint64_t>(n % 4) * 1'250'000);
        newGameNow(p);
      },
      660, 52'000);
}

// Each game's verdict given by F8 at the key wait after its weighing or, every other game, from the
// title loop after a space, its replies now right and now wrong, in either case, and its key wait
// left by F1, which sets the scale rocking again on the same puzzle; then F9 at some pose.
TEST(RunCompaction, ALongRunOfVerdictsLeftByF1KeepsNoMoreThanItsBound) {
  expectABoundedLongRun(
      [](PageRun& p, int n) {
        const char* const replies[][2] = {{"A", "H"}, {"g", "l"}, {"K", "H"}, {"b", "L"}, {"k", "h"}};
        startGame(p);
        weighAgainstB(p);
        if (n % 2 == 1) {
          p.press(KeyPress::typed(' '));
          p.pass(300'000);
        }
        solveNow(p, replies[n % 5][0], replies[n % 5][1]);
        startGame(p);
        p.pass(static_cast<std::uint64_t>(n % 4) * 1'250'000);
        newGameNow(p);
      },
      420, 41'000, 31);  // one in 31 after a space: the oldest call is in turn a verdict
}

// Each game's verdict given from the title loop after a space, then the help page (the method's
// judgement and the share code), left by F1, which sets the scale rocking over it; then F9 at some
// pose. Each game leaves four calls pending, a help page among them made from the data of its
// own moment, each moment another: a short log made over forty of them brings the run back
// exactly, and it plays on alike. (Such a log keeps the data and screen of every help page's
// moment, written over the rebuilt run's screen: kilobytes each, more than the keys of a game, so
// the keeper does not try it while that cannot pay, and keeps a tail log once the stack drops
// calls: see below.)
TEST(RunCompaction, ARunOfHelpPagesAfterEachVerdictLeftByF1IsBroughtBackExactlyByAShortLog) {
  constexpr int games = 40;
  const auto game = helpPageLeftByF1;
  PageRun kept(1'000'000, 0);
  kept.program.display.scriptRandom({0.55f, 0.2f, 0.9f, 0.7f});
  kept.keepNew();
  for (int n = 0; n < games; ++n) game(kept, n);
  ASSERT_EQ(kept.program.savedScreens.entries().size(), static_cast<std::size_t>(games)) << "one help page a game";
  const std::optional<RunLog> shorter = compactRunLog(kept.program, kept.keeper.log(), "");
  ASSERT_TRUE(shorter);
  RecordProperty("shortLogBytes", static_cast<int>(writeRunLog(*shorter).size()));
  RecordProperty("longLogBytes", static_cast<int>(writeRunLog(kept.keeper.log()).size()));

  PageRun back(2'000, 0);
  ASSERT_TRUE(back.resume(writeRunLog(*shorter)));
  expectSamePlace(kept.program, back.program, "after " + std::to_string(games) + " games");
  back.program.display.scriptRandom({0.3f, 0.6f});
  kept.program.display.scriptRandom({0.3f, 0.6f});
  back.setSinceLastRunUs(kept.sinceLastRunUs());
  for (PageRun* p : {&kept, &back}) {
    game(*p, 1);
    spaceThenAGame(*p);
  }
  expectSamePlace(kept.program, back.program, "two games after");
}

// A long run of `games` games, each played by `game` and leaving calls that no short log rebuilds
// or that a short log would rebuild only at more bytes than their keys, kept as the page keeps
// it: once the full stack has dropped calls, what is kept is made a tail log (the runs since the
// start of the oldest call's game, over stand-ins for what lay beneath it), and stays under
// `bound`; a reload from it comes back alike and plays on.
void expectABoundedTailRun(const std::function<void(PageRun&, int)>& game, int games, std::size_t bound) {
  PageRun kept(1'000'000);
  kept.program.display.scriptRandom({0.55f, 0.2f, 0.9f, 0.7f});
  kept.keepNew();
  std::size_t most = 0;
  std::size_t sizeBefore = 0;
  int madeShort = 0;  // with the stack full, after it dropped calls
  for (int n = 0; n < games; ++n) {
    game(kept, n);
    ASSERT_FALSE(kept.program.engine.finished()) << "game " << n;
    const std::size_t size = writeRunLog(kept.keeper.log()).size();
    if (kept.program.engine.droppedCalls() > 0) {
      most = std::max(most, size);
      madeShort += size < sizeBefore;
    }
    sizeBefore = size;
  }
  EXPECT_GE(kept.program.engine.droppedCalls(), Engine::stackRoom) << "the full stack dropped calls";
  EXPECT_GE(madeShort, 3) << "made short with the stack full";
  EXPECT_LT(most, bound) << "the most kept after a game, once the stack dropped calls";
  testing::Test::RecordProperty("mostBytesKept", static_cast<int>(most));
  // A tail log: the run's own games, hundreds of them (each begun by F9), follow the step that
  // settles the data at their start; a short log and the keys since its last try hold far fewer.
  const std::vector<RunStep>& steps = kept.keeper.log().steps;
  const auto settling = std::find_if(steps.rbegin(), steps.rend(), [](const RunStep& step) { return !step.settled.empty(); });
  std::size_t newGames = 0;
  for (auto step = steps.rbegin(); step != settling; ++step) {
    newGames += static_cast<std::size_t>(std::count(step->keys.begin(), step->keys.end(), KeyPress::functionKey(9)));
  }
  EXPECT_GE(newGames, 200u) << "games of the run after the data were settled";
  testing::Test::RecordProperty("gamesAfterTheSettlingStep", static_cast<int>(newGames));

  expectAReloadPlaysOnAlike(kept, [&](PageRun& p) { game(p, 1); }, "after " + std::to_string(games) + " games");
}

// Each game's verdict, then the help page, left by F1; then F9 at some pose (four calls a game).
TEST(RunCompaction, ALongRunOfHelpPagesLeftByF1KeepsATailLogUnderItsBound) {
  expectABoundedTailRun(helpPageLeftByF1, 550, 60'000);
}

// Each game's verdict, then a review of game 1, whose key wait F1 leaves (then F9 at some pose) or
// F8 (a verdict, then F9).
TEST(RunCompaction, ALongRunOfReviewsLeftByACommandKeyKeepsATailLogUnderItsBound) {
  expectABoundedTailRun(
      [](PageRun& p, int n) {
        startGame(p);
        weighAgainstB(p);
        giveVerdict(p);
        reviewOfGameOne(p);
        if (n % 2 == 0) {
          startGame(p);
          p.pass(static_cast<std::uint64_t>(n % 4) * 1'250'000);
          newGameNow(p);
        } else {
          verdictThenNewGame(p);
        }
      },
      800, 72'000);
}

// Each game's verdict given with a ball of two letters, its key wait left by F1; then F9 at some
// pose.
TEST(RunCompaction, ALongRunOfVerdictsOfTwoLettersKeepsATailLogUnderItsBound) {
  expectABoundedTailRun(
      [](PageRun& p, int n) {
        startGame(p);
        weighAgainstB(p);
        giveVerdict(p, n % 2 == 0 ? "GA" : "kb", "L");
        startGame(p);
        p.pass(static_cast<std::uint64_t>(n % 4) * 1'250'000);
        newGameNow(p);
      },
      800, 72'000);
}

// Each game in turn one of six: a verdict of two letters left by F1; a review left by F1 or F8; the
// help page left by F1; a verdict at the key wait after the weighing; the help page there, left by
// F8; a verdict, and the scale let rock again a while; then F9 after a while (the times drawn from
// the game's number). The calls each leaves differ, and spaces return into the passes beneath.
TEST(RunCompaction, ALongRunOfMixedGamesKeepsATailLogUnderItsBound) {
  expectABoundedTailRun(
      [](PageRun& p, int n) {
        std::minstd_rand rng(static_cast<unsigned>(n) + 1);
        startGame(p);
        weighAgainstB(p);
        switch (n % 6) {
          case 0:
            giveVerdict(p, "GA", "L");
            startGame(p);
            break;
          case 1:
            giveVerdict(p);
            reviewOfGameOne(p);
            if (rng() % 2 == 0) {
              startGame(p);
            } else {
              solveNow(p);
            }
            break;
          case 2:
            giveVerdict(p);
            helpPage(p);
            startGame(p);
            break;
          case 3:
            solveNow(p);
            break;
          case 4:
            helpPage(p);
            solveNow(p);
            break;
          default:
            giveVerdict(p, "c", "h");
            p.press(KeyPress::typed(' '));
            p.pass(countPeriodUs * (1 + rng() % 5'000));
        }
        p.pass(countPeriodUs * (rng() % 3'000));
        newGameNow(p);
      },
      650, 70'000);
}

// The moments where a short log is made and where none is, and a short log changed in its data.
TEST(RunCompaction, AShortLogIsMadeOnlyWhereItsKeysRebuildEveryCallAndIsRefusedWhenItsDataIsChanged) {
  struct Case {
    const char* moment;
    Moves reach;
    enum { Made, Refused, NotAMoment } made;  // Refused: where a call pending looks like one rebuilt
    RoutineId newest;  // what made the newest pending call (none: none is pending)
    Engine::Waiting newestWaits;
  };
  using W = Engine::Waiting;
  const Case cases[] = {
      {"the title loop at start-up", [](PageRun& p) { p.pass(700'000); }, Case::Made, nullptr, W::Nothing},
      {"the title loop after a verdict and F9",
       [](PageRun& p) {
         spaceThenAGame(p);
         p.press(KeyPress::functionKey(9));
         p.pass(400'000);
       },
       Case::Made, routineId(titleLoop), W::Pause},
      {"the rocking scale", startGame, Case::NotAMoment, routineId(drawLevelScale), W::Nothing},
      {"a line being typed",
       [](PageRun& p) {
         startGame(p);
         p.press(KeyPress::functionKey(2));
         p.untilInput();
         p.type("1");
       },
       Case::NotAMoment, routineId(drawLevelScale), W::Nothing},
      {"the title loop over a rocking scale's call left by F9",
       [](PageRun& p) {
         startGame(p);
         newGameNow(p);
       },
       Case::Made, routineId(drawLevelScale), W::Nothing},
      {"the title loop over the calls F9 left at each pose of the rocking scale",
       [](PageRun& p) {
         for (const std::uint64_t poses : {0, 1, 2, 3}) {  // level, left down, right down, level without the logo
           startGame(p);
           p.pass(poses * 1'250'000);
           newGameNow(p);
         }
       },
       Case::Made, routineId(drawLevelScale), W::Nothing},
      {"the title loop over a verdict given while the scale rocked, and F9",
       [](PageRun& p) {
         startGame(p);
         verdictThenNewGame(p);
       },
       Case::Made, routineId(pauseAndClear), W::Pause},
      {"the title loop over a verdict whose F8 came once a letter's pause had fallen due",
       [](PageRun& p) {
         p.lateUs = 40 * countPeriodUs;
         p.pass(700'000);
         // The letter's pause fell due 20 counts ago; the timer, 40 counts late, has not run.
         p.setSinceLastRunUs(120 * countPeriodUs);
         verdictThenNewGame(p);
       },
       Case::Made, routineId(titleLoop), W::Nothing},
      {"the title loop over F1 pressed again while the scale rocked, and F9 after it",
       [](PageRun& p) {
         startGame(p);
         p.pass(1'500'000);
         startGame(p);
         newGameNow(p);
       },
       Case::Made, routineId(drawLevelScale), W::Nothing},
      {"the title loop over a review begun while the scale rocked",
       [](PageRun& p) {
         startGame(p);
         reviewGameOne(p);
       },
       Case::Made, routineId(pauseAndClear), W::Pause},
      {"the title loop over the key wait after a weighing, left by F8 and F9 after the verdict",
       [](PageRun& p) {
         startGame(p);
         weighAgainstB(p);
         verdictThenNewGame(p);
       },
       Case::Made, routineId(weighingKeyWait), W::Key},
      {"the title loop over the key wait after a weighing, left by F8 after checks with no key",
       [](PageRun& p) {
         startGame(p);
         weighAgainstB(p);
         for (int run = 0; run < 3; ++run) p.run();
         verdictThenNewGame(p);
       },
       Case::Made, routineId(weighingKeyWait), W::Key},
      {"the title loop over the key wait after a tilted weighing, left by F8",
       [](PageRun& p) {
         startGame(p);
         p.press(KeyPress::functionKey(2));
         p.untilInput();
         p.answer("2");
         for (const char* ball : {"A", "B", "C", "D"}) p.answer(ball);  // the odd ball, A, on the left pan
         verdictThenNewGame(p);
       },
       Case::Made, routineId(weighingKeyWait), W::Key},
      {"the title loop over the key wait after a weighing, left by a review",
       [](PageRun& p) {
         startGame(p);
         weighAgainstB(p);
         reviewGameOne(p);
       },
       Case::Made, routineId(weighingKeyWait), W::Key},
      {"the title loop over the key wait after a weighing, left by the help page and F9",
       [](PageRun& p) {
         startGame(p);
         weighAgainstB(p);
         helpPage(p);
         newGameNow(p);
       },
       Case::Made, routineId(weighingKeyWait), W::Key},
      {"the title loop over the key waits of seven weighings, each left by F1 but the last, by F8",
       [](PageRun& p) {
         for (int w = 0; w < 7; ++w) {
           startGame(p);
           weighAgainstB(p);
         }
         verdictThenNewGame(p);
       },
       Case::Made, routineId(weighingKeyWait), W::Key},
      {"the title loop over a key wait left by F2, and the key wait after it left by F8",
       [](PageRun& p) {
         startGame(p);
         weighAgainstB(p);
         p.press(KeyPress::functionKey(2));
         verdictThenNewGame(p);
       },
       Case::Made, routineId(weighingKeyWait), W::Key},
      {"the key wait after a weighing", [](PageRun& p) {
         startGame(p);
         weighAgainstB(p);
       },
       Case::NotAMoment, routineId(drawLevelScale), W::Nothing},
      {"the title loop over a key wait left by F8 whose verdict's key wait the help page left, and F9",
       [](PageRun& p) {
         startGame(p);
         weighAgainstB(p);
         solveNow(p);
         helpPage(p);
         newGameNow(p);
       },
       Case::Made, routineId(solvePuzzle), W::Key},
      {"the title loop over the help page's key wait left by F8",
       [](PageRun& p) {
         helpPage(p);
         verdictThenNewGame(p);
       },
       Case::Made, routineId(showHelp), W::Key},
      {"the title loop over a verdict's key wait left by the help page, whose key wait F1 left, and F9",
       [](PageRun& p) {
         spaceThenAGame(p);
         helpPage(p);
         startGame(p);
         newGameNow(p);
       },
       Case::Made, routineId(drawLevelScale), W::Nothing},
      {"the title loop over the help page left by F8 after checks with no key, over a key wait after a weighing",
       [](PageRun& p) {
         startGame(p);
         weighAgainstB(p);
         helpPage(p);
         for (int run = 0; run < 3; ++run) p.run();
         verdictThenNewGame(p);
       },
       Case::Made, routineId(showHelp), W::Key},
      {"the title loop over the help page on the help page begun while the scale rocked, left by F8",
       [](PageRun& p) {
         startGame(p);
         helpPage(p);
         helpPage(p);
         verdictThenNewGame(p);
       },
       Case::Made, routineId(showHelp), W::Key},
      {"the title loop over the help pages after two verdicts, each left by F1, and F9",
       [](PageRun& p) {
         for (int game = 0; game < 2; ++game) {
           spaceThenAGame(p);
           helpPage(p);
           startGame(p);
         }
         newGameNow(p);
       },
       Case::Made, routineId(drawLevelScale), W::Nothing},
      {"the title loop over the rocking scale after a verdict, left by F9",
       [](PageRun& p) {
         spaceThenAGame(p);
         p.press(KeyPress::typed(' '));
         p.pass(400'000);
         p.press(KeyPress::functionKey(9));
         p.pass(400'000);
       },
       Case::Made, routineId(drawLevelScale), W::Nothing},
      {"the title loop over the rocking scale after a verdict at the key wait after a weighing, left by F9",
       [](PageRun& p) {
         startGame(p);
         weighAgainstB(p);
         solveNow(p);
         p.press(KeyPress::typed(' '));
         p.pass(300'000);
         newGameNow(p);
       },
       Case::Made, routineId(drawLevelScale), W::Nothing},
      {"the title loop over the rocking scale after a verdict given while it rocked, left by F9",
       [](PageRun& p) {
         startGame(p);
         solveNow(p);
         p.press(KeyPress::typed(' '));
         p.pass(1'500'000);
         newGameNow(p);
       },
       Case::Made, routineId(drawLeftDownScale), W::Nothing},
      {"the title loop over the rocking scale after a wrong verdict, left by F1 at the verdict's key wait",
       [](PageRun& p) {
         spaceThenAGame(p);
         startGame(p);
         newGameNow(p);
       },
       Case::Made, routineId(drawLevelScale), W::Nothing},
      {"the title loop over the rocking scale after a right verdict, left by F1 at the verdict's key wait",
       [](PageRun& p) {
         p.press(KeyPress::typed(' '));
         p.pass(300'000);
         startGame(p);
         weighAgainstB(p);
         giveVerdict(p, "G", "L");
         startGame(p);
         newGameNow(p);
       },
       Case::Made, routineId(drawLevelScale), W::Nothing},
      {"the title loop over the key wait after a weighing left by F8, whose verdict's key wait F1 left",
       [](PageRun& p) {
         startGame(p);
         weighAgainstB(p);
         solveNow(p);
         startGame(p);
         newGameNow(p);
       },
       Case::Made, routineId(drawLevelScale), W::Nothing},
      {"the title loop over a right verdict typed in lower case, given while the scale rocked, left by F1",
       [](PageRun& p) {
         startGame(p);
         solveNow(p, "g", "l");
         startGame(p);
         newGameNow(p);
       },
       Case::Made, routineId(drawLevelScale), W::Nothing},
      {"the title loop over the key wait after a verdict, left by a review",
       [](PageRun& p) {
         startGame(p);
         weighAgainstB(p);
         solveNow(p, "G", "L");
         reviewGameOne(p);
       },
       Case::Made, routineId(solvePuzzle), W::Key},
      {"the title loop over the key wait after a verdict whose reply was two letters, left by a review",
       [](PageRun& p) {
         startGame(p);
         weighAgainstB(p);
         solveNow(p, "GA", "L");
         reviewGameOne(p);
       },
       Case::Refused, routineId(solvePuzzle), W::Key},
      {"the title loop over a review at its key wait left by F1, and F9",
       [](PageRun& p) {
         spaceThenAGame(p);
         reviewOfGameOne(p);
         startGame(p);
         newGameNow(p);
       },
       Case::Refused, routineId(drawLevelScale), W::Nothing},
      {"the title loop over a help page whose F5 a prompt held back, left by F1, and F9",
       [](PageRun& p) {
         startGame(p);
         p.press(KeyPress::functionKey(2));
         p.untilInput();
         p.press(KeyPress::functionKey(5));  // taken once the line is entered
         p.answer("1");
         startGame(p);
         newGameNow(p);
       },
       Case::Refused, routineId(drawLevelScale), W::Nothing},
  };
  int helpDataUnset = 0;    // short logs run without the data set before a help page's F5
  int helpScreensTold = 0;  // those refused, or whose help pages saved other screens
  for (const Case& c : cases) {
    PageRun kept(countPeriodUs * 3'000, 0);
    kept.lateUs = 7 * countPeriodUs;
    kept.program.display.scriptRandom({0.55f, 0.2f, 0.9f, 0.7f});
    kept.keepNew();
    c.reach(kept);
    const std::optional<RunLog> shorter = compactRunLog(kept.program, kept.keeper.log(), "");
    const std::vector<Engine::RoutineView> calls = kept.program.engine.pendingCalls();
    ASSERT_EQ(calls.empty() ? nullptr : calls.back().root, c.newest) << c.moment << ": what it leaves";
    if (!calls.empty()) {
      EXPECT_EQ(calls.back().waits, c.newestWaits) << c.moment;
    }
    ASSERT_EQ(shorter.has_value(), c.made == Case::Made) << c.moment;
    EXPECT_EQ(atShorteningMoment(kept.program), c.made != Case::NotAMoment) << c.moment;
    const std::optional<RunLog> tail = tailRunLog(kept.program, kept.keeper.log());
    // At every moment: with no call dropped, from the start of the first game, over no stand-ins.
    ASSERT_EQ(tail.has_value(), c.made != Case::NotAMoment) << c.moment << ": a tail log";
    if (tail) {
      PageRun back(countPeriodUs * 20, 0);
      ASSERT_TRUE(back.resume(writeRunLog(*tail))) << c.moment << ": by its tail log";
      expectSamePlace(kept.program, back.program, std::string(c.moment) + ", by its tail log");
    }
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

    // Without the data and screen set before a help page's F5, the page it writes or the screen it
    // saves is another where they differ from the rebuilt run's (after a game): the program
    // brought back stands elsewhere, or none is.
    for (std::size_t i = 0; i + 1 < shorter->steps.size(); ++i) {
      const std::vector<KeyPress>& next = shorter->steps[i + 1].keys;
      if (shorter->steps[i].settled.empty() ||
          std::find(next.begin(), next.end(), KeyPress::functionKey(5)) == next.end()) {
        continue;
      }
      changed = *shorter;
      changed.steps[i + 1].onTimeRunsBefore += changed.steps[i].onTimeRunsBefore;
      changed.steps.erase(changed.steps.begin() + static_cast<std::ptrdiff_t>(i));
      PageRun unsettled(countPeriodUs * 20, 0);
      const bool broughtBack = unsettled.resume(writeRunLog(changed));
      ++helpDataUnset;
      helpScreensTold += !broughtBack || !(unsettled.program.savedScreens == kept.program.savedScreens);
    }
  }
  EXPECT_GE(helpScreensTold, 3) << "of " << helpDataUnset << " help pages' data left unset";
}

// A tail log begins at the latest start of a game whose pending calls the full stack has all
// dropped since, over stand-ins for them. A first game leaves two calls (F1 on the pass, and the
// picture of the rocking scale that F9 left); at the second, F1 pressed again and again while the
// scale rocks leaves two calls each, until the full stack drops calls; F9 begins a third game.
// Where the stack dropped as many calls as were pending at the second game's start, the tail log
// begins there, over two stand-ins (keys before its settling step); one F1 fewer, and it
// begins at the first game's, over none (no key before it); either brings the run back alike.
TEST(RunCompaction, ATailLogBeginsAtTheLatestStartOfAGameWhoseCallsWereAllDroppedSince) {
  for (const int presses : {500, 499}) {
    PageRun kept(countPeriodUs * 3'000, 0);
    kept.program.display.scriptRandom({0.55f, 0.2f, 0.9f, 0.7f});
    kept.keepNew();
    startGame(kept);
    newGameNow(kept);
    for (int i = 0; i < presses; ++i) startGame(kept);
    newGameNow(kept);
    ASSERT_EQ(kept.program.engine.pendingDepth(), Engine::stackRoom - 1) << "F9 dropped the call it interrupted";
    EXPECT_EQ(kept.program.engine.droppedCalls(), static_cast<std::uint64_t>(2 * presses + 3) - Engine::stackRoom);
    const std::optional<RunLog> tail = tailRunLog(kept.program, kept.keeper.log());
    ASSERT_TRUE(tail) << presses << " presses";
    const auto settling = std::find_if(tail->steps.begin(), tail->steps.end(), [](const RunStep& step) {
      return !step.settled.empty();
    });
    std::size_t keysBefore = 0;
    for (auto step = tail->steps.begin(); step != settling; ++step) keysBefore += step->keys.size();
    EXPECT_EQ(keysBefore > 0, presses == 500) << presses << " presses: keys before the settling step";
    PageRun back(countPeriodUs * 20, 0);
    ASSERT_TRUE(back.resume(writeRunLog(*tail)));
    expectSamePlace(kept.program, back.program, std::to_string(presses) + " presses");
  }
}

// A run brought back by a short log and played on to a review left by F1: every start of a game
// since the data were settled has calls pending that are pending still, so no tail log begins
// there; the same run kept whole has one, from the start of its first game.
TEST(RunCompaction, NoTailLogBeginsBeforeTheDataWereLastSettled) {
  const auto reviewLeftByF1 = [](PageRun& p) {
    spaceThenAGame(p);
    reviewOfGameOne(p);
    startGame(p);
    newGameNow(p);
  };
  PageRun whole(countPeriodUs * 3'000, 0);
  whole.program.display.scriptRandom({0.55f, 0.2f, 0.9f, 0.7f});
  whole.keepNew();
  spaceThenAGame(whole);
  newGameNow(whole);
  const std::optional<RunLog> shorter = compactRunLog(whole.program, whole.keeper.log(), "");
  ASSERT_TRUE(shorter);
  PageRun back(countPeriodUs * 20, 0);
  ASSERT_TRUE(back.resume(writeRunLog(*shorter)));
  back.program.display.scriptRandom({0.3f, 0.6f});
  whole.program.display.scriptRandom({0.3f, 0.6f});
  back.setSinceLastRunUs(whole.sinceLastRunUs());
  reviewLeftByF1(whole);
  reviewLeftByF1(back);
  expectSamePlace(whole.program, back.program, "a review left by F1");
  EXPECT_FALSE(tailRunLog(back.program, back.keeper.log())) << "brought back by a short log";
  EXPECT_TRUE(tailRunLog(whole.program, whole.keeper.log())) << "kept whole";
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
