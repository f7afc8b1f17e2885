#pragma once
// The tests of the page's kept run: a program driven as the page drives it, the moves of a game,
// and what tells two programs apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/web/keep/keptRunMoments.h"
#include "platform/web/keep/programState.h"
#include "platform/web/keep/runKeeper.h"
#include "state/gameState.h"

// A program on the page's schedule: a timer that comes `lateUs` after each deadline of a pause,
// and a run after each key as it comes.
class PageRun {
 public:
  // Kept with a keeper that makes its log short after `shortenAfterKeys` keys (0: never).
  explicit PageRun(std::uint64_t startUs, std::size_t shortenAfterKeys = RunKeeper::keysBeforeShortening)
      : keeper(shortenAfterKeys), nowUs_(startUs) {
    program.boot();
  }

  void keepNew() {
    keeper.keepNew(program);
    run();
  }
  bool resume(const std::string& kept, std::uint64_t mostRuns = RunKeeper::mostRuns) {
    const RunLogReading read = readRunLog(kept);
    if (!read.log) return false;
    const auto at = keeper.resume(program, *read.log, nowUs_, mostRuns);
    if (!at) return false;
    nowUs_ = lastRunUs_ = *at;
    if (keeper.lastBlocked()) blocked_ = *keeper.lastBlocked();  // the timer goes on from there
    return true;
  }

  void run() {
    lastRunUs_ = nowUs_;
    RunClock clock(nowUs_);
    KeptRunClock kept(keeper, clock, storedShared);
    blocked_ = program.engine.runUntilBlocked(kept);
  }
  // `us` of time pass; the timer runs the engine `lateUs` after each deadline that falls in them.
  void pass(std::uint64_t us) {
    const std::uint64_t until = nowUs_ + us;
    while (blocked_.reason == Engine::Blocked::Reason::Time && blocked_.deadlineUs + lateUs <= until) {
      nowUs_ = blocked_.deadlineUs + lateUs;
      run();
    }
    nowUs_ = until;
  }
  // A key now, and the run it asks for.
  void press(KeyPress key) {
    program.display.pressKey(key);
    run();
  }
  void type(const std::string& text) {
    for (const char c : text) press(KeyPress::typed(c));
  }
  // Whether the program waits in a pause (else for a key or a line, or it has ended).
  bool paused() const { return blocked_.reason == Engine::Blocked::Reason::Time; }
  // Lets pauses pass until the program waits for a key or a line.
  void untilInput() {
    for (int pauses = 0; blocked_.reason == Engine::Blocked::Reason::Time; ++pauses) {
      if (pauses == 100'000) {
        ADD_FAILURE() << "the program never waits for input";
        return;
      }
      pass(blocked_.deadlineUs + lateUs - nowUs_);
    }
  }
  void answer(const std::string& line) {
    type(line + "\r");
    untilInput();
  }

  // Time since the last run; the clock set that far past it.
  std::uint64_t sinceLastRunUs() const { return nowUs_ - lastRunUs_; }
  void setSinceLastRunUs(std::uint64_t us) { nowUs_ = lastRunUs_ + us; }

  std::uint64_t lateUs = 3'300;  // the timer's lateness: several counts
  std::function<std::string()> storedShared;  // as the page's opening tells it
  Program program;
  RunKeeper keeper;

 private:
  std::uint64_t nowUs_;
  std::uint64_t lastRunUs_ = 0;
  Engine::Blocked blocked_{Engine::Blocked::Reason::Input, 0};
};

using Moves = std::function<void(PageRun&)>;

// F1 from the title loop: the puzzle is drawn and the scale rocks until a command comes.
inline void startGame(PageRun& p) {
  p.press(KeyPress::functionKey(1));
  p.pass(300'000);
}
inline void weighAgainstB(PageRun& p) {
  p.press(KeyPress::functionKey(2));
  p.untilInput();
  p.answer("1");
  p.answer("A");
  p.answer("B");
}
// F8 wherever the game stands: `ball` is the odd one, heavier or lighter by `weight`.
inline void solveNow(PageRun& p, const char* ball = "A", const char* weight = "H") {
  p.press(KeyPress::functionKey(8));
  p.untilInput();
  p.answer(ball);
  p.answer(weight);
}
// From the key wait after a weighing: a space ends it, then the verdict.
inline void giveVerdict(PageRun& p, const char* ball = "A", const char* weight = "H") {
  p.press(KeyPress::typed(' '));
  p.pass(300'000);
  solveNow(p, ball, weight);
}

// F9 and a moment for the start-up drawing of the new game.
inline void newGameNow(PageRun& p) {
  p.press(KeyPress::functionKey(9));
  p.pass(400'000);
}
// F8 wherever the game stands, a verdict, and F9 at the key wait after it.
inline void verdictThenNewGame(PageRun& p) {
  solveNow(p);
  newGameNow(p);
}

// A space ends the key wait (or the review), then a game is played to its verdict.
inline void spaceThenAGame(PageRun& p) {
  p.press(KeyPress::typed(' '));
  p.pass(300'000);
  startGame(p);
  weighAgainstB(p);
  giveVerdict(p);
}

// F5, and the help page waits for a key.
inline void helpPage(PageRun& p) {
  p.press(KeyPress::functionKey(5));
  p.untilInput();
}

// F3, and a review of game 1 waits for a key once it is replayed.
inline void reviewOfGameOne(PageRun& p) {
  p.press(KeyPress::functionKey(3));
  p.untilInput();
  p.answer("1");
}
// That review, and a space at its key wait, which starts the next game.
inline void reviewGameOne(PageRun& p) {
  reviewOfGameOne(p);
  p.press(KeyPress::typed(' '));
  p.pass(400'000);
}

// The `n`th game: its verdict given from the title loop after a space, its replies now right and now wrong,
// then the help page, left by F1; then F9 at some pose.
inline void helpPageLeftByF1(PageRun& p, int n) {
  const char* const balls[] = {"A", "c", "K"};
  startGame(p);
  weighAgainstB(p);
  giveVerdict(p, balls[n % 3], n % 2 == 0 ? "H" : "l");
  helpPage(p);
  startGame(p);
  p.pass(static_cast<std::uint64_t>(n % 4) * 1'250'000);
  newGameNow(p);
}

// Everything the eye and the next key can tell apart.
inline void expectSamePlace(const Program& kept, const Program& back, const std::string& moment) {
  EXPECT_TRUE(kept.display.framebuffer() == back.display.framebuffer()) << moment << ": the screens differ";
  EXPECT_EQ(kept.engine.waiting(), back.engine.waiting()) << moment;
  EXPECT_EQ(kept.engine.pendingDepth(), back.engine.pendingDepth()) << moment;
  EXPECT_EQ(kept.engine.boundaryCount(), back.engine.boundaryCount()) << moment;
  EXPECT_EQ(kept.state.gameNo, back.state.gameNo) << moment;
  EXPECT_EQ(kept.state.weighNo, back.state.weighNo) << moment;
  EXPECT_EQ(kept.state.currentAnswer, back.state.currentAnswer) << moment;
  EXPECT_EQ(kept.state.answer, back.state.answer) << moment;
  EXPECT_EQ(kept.state.playerBall, back.state.playerBall) << moment;
  EXPECT_EQ(kept.display.lineActive(), back.display.lineActive()) << moment;
  // Every routine, pending and running, where it stopped and with what it saw; the data whole.
  EXPECT_TRUE(kept.engine.pendingCalls() == back.engine.pendingCalls()) << moment << ": the pending calls differ";
  EXPECT_TRUE(kept.engine.running() == back.engine.running()) << moment << ": the running routines differ";
  EXPECT_TRUE(kept.savedScreens == back.savedScreens) << moment << ": the screens the help pages saved differ";
  EXPECT_TRUE(writeProgramState(kept) == writeProgramState(back)) << moment << ": the data differ";
}


// The starts of games where a tail log may begin that `keeper` noted as the run went are those
// found by running its log again, where it matters: the same starts are tried from, in the same
// order, and each start noted is one found (the keeper leaves out only starts never tried). The
// drops are counted from the end of each run (the log run again drops none of what the live
// program dropped before the log's settling step). Gives how many starts would be tried.
inline std::size_t expectTailStartsNotedAsFound(const RunKeeper& keeper, const std::string& moment) {
  using compaction::TailStart;
  using compaction::TailStarts;
  const std::optional<TailStarts> found = compaction::tailStartsOf(keeper.log());
  if (!found) {
    ADD_FAILURE() << moment << ": the kept log does not run again";
    return 0;
  }
  const TailStarts& noted = keeper.tailStarts();
  const auto fromEnd = [](std::vector<TailStart> starts, std::uint64_t dropped) {
    for (TailStart& start : starts) start.dropped = dropped - start.dropped;
    return starts;
  };
  const auto runs = [](const std::vector<TailStart>& starts) {
    std::string listed;
    for (const TailStart& start : starts) listed += " " + std::to_string(start.run) + "/" + std::to_string(start.depth);
    return listed;
  };
  const std::vector<TailStart> tried = fromEnd(compaction::startsToTry(noted), noted.dropped);
  const std::vector<TailStart> triedFound = fromEnd(compaction::startsToTry(*found), found->dropped);
  EXPECT_TRUE(tried == triedFound) << moment << ": the starts tried (run/depth), noted" << runs(tried) << ", found"
                                   << runs(triedFound);
  const std::vector<TailStart> all = fromEnd(noted.starts, noted.dropped);
  const std::vector<TailStart> allFound = fromEnd(found->starts, found->dropped);
  auto next = allFound.begin();
  for (const TailStart& start : all) {
    next = std::find(next, allFound.end(), start);
    if (next == allFound.end()) {
      ADD_FAILURE() << moment << ": a start noted at run " << start.run << " (depth " << start.depth
                    << ") is not found, in order; found" << runs(allFound);
      break;
    }
  }
  return triedFound.size();
}
