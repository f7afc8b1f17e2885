// Keeping the page's run: a program driven as the page drives it (a run of the engine on each
// timer and after each key, at one time per run) is kept as it goes; its log, written and read
// back, brings a fresh program to the same place at each kind of moment, and both then play on
// alike to the verdict. A log that does not fit a run is refused, never half run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/sharedGameState.h"
#include "pageRun.h"
#include "platform/web/keep/keptRunMoments.h"
#include "platform/web/keep/runCompaction.h"
#include "platform/web/keep/runKeeper.h"
#include "sharing/sharedGameOpening.h"
#include "share/shareCode.h"

namespace {

struct Moment {
  const char* name;
  Moves reach;
  Moves playOn;  // from there to a verdict
};

const Moment moments[] = {
    {"the title loop", [](PageRun& p) { p.pass(900'000); },
     [](PageRun& p) {
       startGame(p);
       weighAgainstB(p);
       giveVerdict(p);
     }},
    {"the rocking scale", startGame,
     [](PageRun& p) {
       weighAgainstB(p);
       giveVerdict(p);
     }},
    {"F5 pressed in the middle of a pause",
     [](PageRun& p) {
       p.press(KeyPress::functionKey(1));
       p.pass(41'250);
       p.press(KeyPress::functionKey(5));
       p.pass(70'000);
     },
     [](PageRun& p) {
       p.untilInput();
       p.press(KeyPress::typed(' '));
       p.pass(300'000);
       weighAgainstB(p);
       giveVerdict(p);
     }},
    {"the count prompt with a digit typed",
     [](PageRun& p) {
       startGame(p);
       p.press(KeyPress::functionKey(2));
       p.untilInput();
       p.type("1");
     },
     [](PageRun& p) {
       p.answer("");
       p.answer("A");
       p.answer("B");
       giveVerdict(p);
     }},
    {"the key wait after a weighing",
     [](PageRun& p) {
       startGame(p);
       weighAgainstB(p);
     },
     [](PageRun& p) { giveVerdict(p); }},
    {"the help page",
     [](PageRun& p) {
       startGame(p);
       weighAgainstB(p);
       p.press(KeyPress::functionKey(5));
       p.untilInput();
     },
     [](PageRun& p) {
       p.press(KeyPress::typed(' '));
       p.untilInput();
       giveVerdict(p);
     }},
    {"a review of the game before",
     [](PageRun& p) {
       startGame(p);
       weighAgainstB(p);
       giveVerdict(p, "C", "L");
       p.press(KeyPress::functionKey(9));
       p.pass(300'000);
       p.press(KeyPress::functionKey(3));
       p.untilInput();
       p.answer("1");
     },
     spaceThenAGame},
    // F9 while the scale rocks leaves the rocking's call pending beneath the new game; the next
    // weighing's key wait returns into it, so after the reload a call of the game before runs on.
    {"a key wait that returns into the game before's rocking scale",
     [](PageRun& p) {
       startGame(p);
       p.press(KeyPress::functionKey(9));
       p.pass(300'000);
       weighAgainstB(p);
     },
     spaceThenAGame},
};

TEST(RunKeeper, AKeptRunComesBackToTheSamePlaceAtEachKindOfMomentAndPlaysOnAlike) {
  for (const Moment& moment : moments) {
    const std::vector<float> draws{0.55f, 0.2f, 0.9f, 0.7f};
    PageRun kept(5'000'000'123);
    kept.program.display.scriptRandom(draws);
    kept.keepNew();
    moment.reach(kept);
    const std::string text = writeRunLog(kept.keeper.log());

    PageRun back(77'000'000);  // another page's clock
    ASSERT_TRUE(back.resume(text)) << moment.name << ": " << text;
    expectSamePlace(kept.program, back.program, moment.name);
    EXPECT_EQ(writeRunLog(back.keeper.log()), text) << moment.name << ": the kept run goes on from the same log";

    // The games played on draw alike: the kept program's script goes on where it stands.
    std::vector<float> next = draws;
    std::rotate(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(back.keeper.log().draws.size() % draws.size()),
                next.end());
    back.program.display.scriptRandom(next);
    back.setSinceLastRunUs(kept.sinceLastRunUs());
    moment.playOn(kept);
    moment.playOn(back);
    expectSamePlace(kept.program, back.program, std::string(moment.name) + ", played on to the verdict");
    EXPECT_EQ(playerBallOf(back.program.state, back.program.state.gameNo), "A") << moment.name << ": no verdict";
  }
}

// The log is made short as the run goes (runCompaction.h), so what is kept stays bounded: after
// ten minutes in the title loop, 1500 games of one weighing (the stack of pending calls full, its
// oldest calls dropped as the game drops them) and an hour in the title loop, it stays under
// README's figure, and brings the run back to play on alike.
TEST(RunKeeper, ALongRunKeepsNoMoreThanItsBound) {
  constexpr std::size_t bound = 40'000;
  PageRun kept(1'000'000);
  kept.program.display.scriptRandom({0.55f, 0.2f, 0.9f, 0.7f});
  kept.keepNew();
  kept.pass(600'000'000);
  std::size_t most = 0;
  for (int game = 0; game < 1500; ++game) {
    startGame(kept);
    weighAgainstB(kept);
    giveVerdict(kept);
    kept.press(KeyPress::functionKey(9));
    kept.pass(300'000);
    most = std::max(most, writeRunLog(kept.keeper.log()).size());
  }
  kept.pass(3'600'000'000);
  const std::string text = writeRunLog(kept.keeper.log());
  EXPECT_EQ(kept.program.state.gameNo, 1501) << "every game played to its verdict";
  EXPECT_GE(kept.program.engine.pendingDepth(), Engine::stackRoom - 2) << "the games filled the stack";
  EXPECT_LT(most, bound) << "the most kept after a game";
  EXPECT_LT(text.size(), bound);
  RecordProperty("mostBytesKept", static_cast<int>(most));

  PageRun back(2'000);
  ASSERT_TRUE(back.resume(text));
  expectSamePlace(kept.program, back.program, "after 1500 games and an hour");
  back.program.display.scriptRandom({0.55f, 0.2f, 0.9f, 0.7f});
  kept.program.display.scriptRandom({0.55f, 0.2f, 0.9f, 0.7f});
  back.setSinceLastRunUs(kept.sinceLastRunUs());
  startGame(kept);
  startGame(back);
  weighAgainstB(kept);
  weighAgainstB(back);
  expectSamePlace(kept.program, back.program, "a game after");
}

// A code of a game played on another page opened at start-up, as the page opens it (its keys and
// its store between runs): the kept run brings back the shared game's review, and the game stays
// reviewable after a new game.
TEST(RunKeeper, AKeptRunThatOpenedASharedGameComesBackWithIt) {
  PageRun other(1'000);
  other.program.display.scriptRandom({0.3f, 0.8f});
  other.keepNew();
  startGame(other);
  weighAgainstB(other);
  giveVerdict(other);
  const std::optional<std::string> code = shareCodeOf(other.program.state, 1);
  ASSERT_TRUE(code);

  PageRun kept(2'000);
  kept.keepNew();
  SharedGameOpening opening(kept.program, *readShareCode(*code).game);
  bool told = false;
  kept.storedShared = [&] {
    if (told || !opening.stored()) return std::string();
    told = true;
    return *shareCodeOf(kept.program.state, kept.program.state.gameNo - 1);
  };
  for (int frames = 0; !opening.done() && frames < 1000; ++frames) kept.pass(10'000);
  ASSERT_TRUE(opening.done());
  kept.untilInput();
  ASSERT_EQ(kept.keeper.lastShared(), *code);
  const std::string text = writeRunLog(kept.keeper.log());

  PageRun back(3'000);
  ASSERT_TRUE(back.resume(text)) << text;
  expectSamePlace(kept.program, back.program, "the review of the shared game");
  EXPECT_EQ(back.keeper.lastShared(), *code);
  EXPECT_EQ(shareCodeOf(back.program.state, back.program.state.gameNo - 1), code) << "the shared game came back";

  RunLog changed = *readRunLog(text).log;
  for (RunStep& step : changed.steps) {
    if (!step.shared.empty()) step.shared = "g1.notacode";
  }
  EXPECT_FALSE(PageRun(4'000).resume(writeRunLog(changed))) << "a shared game that cannot be read";
}

TEST(RunKeeper, TheLogReadsBackAsItWasWritten) {
  RunLog log;
  log.draws = {0.0f, 0.999999f, 0.123456f};
  log.steps = {{0, 0, {}, "", ""},
               {12, 0, {KeyPress::functionKey(1), KeyPress::typed('a')}, "", ""},
               {0, 3, {KeyPress::typed(' '), KeyPress::typed('\r'), KeyPress::typed('%'), KeyPress::typed('~'),
                       KeyPress::typed(','), KeyPress::typed('|'), KeyPress::typed('\b'), KeyPress::scan(72)},
                "", ""},
               {1, 0, {KeyPress::functionKey(3)}, "g1.XB3ZvgiFpWKCgQu2C615Lj9", ""},
               {0, 2, {}, "", "AbZ-_09"},
               {0, 0, {KeyPress::typed('x')}, "g1.XB3ZvgiFpWKCgQu2C615Lj9", "Qq"}};
  log.onTimeRunsAfter = 4'000'000'000u;
  const std::string text = writeRunLog(log);
  const RunLogReading read = readRunLog(text);
  ASSERT_TRUE(read.log) << text;
  EXPECT_EQ(*read.log, log);
  EXPECT_EQ(text.find_first_not_of(" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                   "abcdefghijklmnopqrstuvwxyz{|}~"),
            std::string::npos)
      << "one line of printable characters: " << text;
}

TEST(RunKeeper, ATextThatIsNotALogOfThisVersionIsRefused) {
  RunLog log;
  log.draws = {0.5f};
  log.steps = {{0, 0, {}, "", ""}, {2, 1, {KeyPress::typed('3')}, "", ""}};
  const std::string good = writeRunLog(log);
  const auto withVersion = [&](int version) {
    RunLog any = log;
    std::string text = writeRunLog(any);
    const std::string from = std::string(runLogMark) + " " + std::to_string(runLogVersion) + "|";
    std::string body = std::string(runLogMark) + " " + std::to_string(version) + "|" + text.substr(from.size());
    body.erase(body.rfind('|') + 1);
    // A log of another version is written as this one is: the same checksum over its text.
    std::uint32_t hash = 2166136261u;
    for (const char c : body) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    char sum[9];
    std::snprintf(sum, sizeof sum, "%08x", static_cast<unsigned>(hash));
    return body + sum;
  };
  std::string changed = good;
  changed[good.find(",3") + 1] = '4';  // one key changed
  struct Case {
    const char* what;
    std::string text;
    RunLogProblem problem;
  };
  const Case cases[] = {
      {"empty", "", RunLogProblem::Damaged},
      {"another tool's data", "{\"score\":12}", RunLogProblem::Damaged},
      {"cut short", good.substr(0, good.size() - 3), RunLogProblem::Damaged},
      {"a key changed", changed, RunLogProblem::Damaged},
      {"the next version", withVersion(runLogVersion + 1), RunLogProblem::OtherVersion},
      {"an older version", withVersion(0), RunLogProblem::OtherVersion},
  };
  ASSERT_TRUE(readRunLog(good).log);
  ASSERT_TRUE(readRunLog(withVersion(runLogVersion)).log) << "the cases' checksum is the log's";
  for (const Case& c : cases) {
    const RunLogReading read = readRunLog(c.text);
    EXPECT_FALSE(read.log) << c.what;
    EXPECT_EQ(read.problem, c.problem) << c.what;
  }
}

TEST(RunKeeper, ALogThatDoesNotFitARunIsRefused) {
  PageRun kept(1'000'000);
  kept.program.display.scriptRandom({0.55f, 0.2f});
  kept.keepNew();
  startGame(kept);
  kept.press(KeyPress::functionKey(2));
  kept.untilInput();
  const RunLog good = kept.keeper.log();
  ASSERT_EQ(good.draws.size(), 2u);

  struct Case {
    const char* what;
    std::function<void(RunLog&)> change;
  };
  const Case cases[] = {
      {"a draw too few", [](RunLog& log) { log.draws.pop_back(); }},
      {"a draw too many", [](RunLog& log) { log.draws.push_back(0.5f); }},
      {"a timer's run while a line is read", [](RunLog& log) { log.onTimeRunsAfter += 1; }},
      {"counts short while a line is read", [](RunLog& log) { log.steps.push_back({0, 2, {}, "", ""}); }},
      {"the program ended", [](RunLog& log) { log.steps.push_back({0, 0, {KeyPress::typed('\r'), KeyPress::functionKey(10)}, "", ""});
       }},
      {"runs without end", [](RunLog& log) { log.steps.back().onTimeRunsBefore = 4'000'000'000u; }},
  };
  ASSERT_TRUE(PageRun(9).resume(writeRunLog(good)));
  for (const Case& c : cases) {
    RunLog bad = good;
    c.change(bad);
    PageRun back(9);
    EXPECT_FALSE(back.resume(writeRunLog(bad), 5'000)) << c.what;
  }
}


// The starts of games where a tail log may begin, noted by the keeper as the run goes, are those
// that running its log again finds, at every size of the stack: forty games of one weighing,
// whose log is made short every hundred keys (each short log replacing what was noted), then
// games that each leave a help page and three more calls pending, which no short log pays for,
// until the full stack drops calls and a tail log is made; checked after every game where the
// log was replaced, every tenth game and the last. A run brought back from the log notes them as
// it is run again, and again as it plays on.
TEST(RunKeeper, TheStartsWhereATailLogMayBeginAreNotedAsTheRunGoes) {
  constexpr int games = 340;
  PageRun kept(1'000'000, 100);
  kept.program.display.scriptRandom({0.55f, 0.2f, 0.9f, 0.7f});
  kept.keepNew();
  std::size_t startsTried = 0;
  int replaced = 0;
  int tails = 0;  // replaced once the full stack had dropped calls
  std::uint64_t runsBefore = 0;
  for (int n = 0; n < games; ++n) {
    if (n < 40) {
      spaceThenAGame(kept);
      newGameNow(kept);
    } else {
      helpPageLeftByF1(kept, n);
    }
    const std::uint64_t runs = compaction::runsOf(kept.keeper.log());
    const bool shortened = runs < runsBefore;
    runsBefore = runs;
    replaced += shortened;
    tails += shortened && kept.program.engine.droppedCalls() > 0;
    if (!shortened && n % 10 != 0 && n + 1 != games) continue;
    startsTried += expectTailStartsNotedAsFound(kept.keeper, "game " + std::to_string(n));
    if (testing::Test::HasFailure()) return;
  }
  EXPECT_GE(replaced - tails, 2) << "short logs made";
  EXPECT_GE(tails, 1) << "tail logs made";
  EXPECT_GE(startsTried, 20u) << "starts a tail log would be tried from";
  // The keeper makes the same tail log from what it noted as from what the log run again finds.
  const std::optional<RunLog> tail = tailRunLog(kept.program, kept.keeper.log(), kept.keeper.tailStarts());
  ASSERT_TRUE(tail);
  const std::optional<RunLog> tailAlone = tailRunLog(kept.program, kept.keeper.log());
  ASSERT_TRUE(tailAlone);
  EXPECT_EQ(writeRunLog(*tail), writeRunLog(*tailAlone));

  PageRun back(2'000);
  ASSERT_TRUE(back.resume(writeRunLog(kept.keeper.log())));
  expectTailStartsNotedAsFound(back.keeper, "brought back");
  for (int n = 0; n < 3; ++n) helpPageLeftByF1(back, n);
  expectTailStartsNotedAsFound(back.keeper, "brought back, three games on");
}

}  // namespace
