// Keeping the page's run: a program driven as the page drives it (a run of the engine on each
// timer and after each key, at one time per run) is kept as it goes; its log, written and read
// back, brings a fresh program to the same place at each kind of moment, and both then play on
// alike to the verdict. A log that does not fit a run is refused, never half run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "state/sharedGameState.h"
#include "platform/web/keep/runKeeper.h"
#include "sharing/sharedGameOpening.h"
#include "share/shareCode.h"

namespace {

// A program on the page's schedule: a timer that comes `lateUs` after each deadline of a pause,
// and a run after each key as it comes.
class PageRun {
 public:
  explicit PageRun(std::uint64_t startUs) : nowUs_(startUs) { program.boot(); }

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
void startGame(PageRun& p) {
  p.press(KeyPress::functionKey(1));
  p.pass(300'000);
}
void weighAgainstB(PageRun& p) {
  p.press(KeyPress::functionKey(2));
  p.untilInput();
  p.answer("1");
  p.answer("A");
  p.answer("B");
}
// From the key wait after a weighing: `ball` is the odd one, heavier or lighter by `weight`.
void giveVerdict(PageRun& p, const char* ball = "A", const char* weight = "H") {
  p.press(KeyPress::typed(' '));
  p.pass(300'000);
  p.press(KeyPress::functionKey(8));
  p.untilInput();
  p.answer(ball);
  p.answer(weight);
}

// A space ends the key wait (or the review), then a game is played to its verdict.
void spaceThenAGame(PageRun& p) {
  p.press(KeyPress::typed(' '));
  p.pass(300'000);
  startGame(p);
  weighAgainstB(p);
  giveVerdict(p);
}

// Everything the eye and the next key can tell apart.
void expectSamePlace(const Program& kept, const Program& back, const std::string& moment) {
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
}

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

// The log holds every key of the run, so it grows with the games played (a run leaves calls of
// its earlier games pending, which later ones may resume: no point of it is a fresh start), but
// only by the keys: two hundred games of one weighing and ten minutes in the title loop keep
// about as much as README says, and the time adds next to nothing.
TEST(RunKeeper, ALongRunKeepsAboutNineBytesAKey) {
  PageRun kept(1'000'000);
  kept.program.display.scriptRandom({0.55f, 0.2f, 0.9f, 0.7f});
  kept.keepNew();
  kept.pass(600'000'000);
  const std::size_t idle = writeRunLog(kept.keeper.log()).size();
  EXPECT_LT(idle, 100u) << "ten minutes in the title loop";
  std::size_t keys = 0;
  for (int game = 0; game < 200; ++game) {
    startGame(kept);
    weighAgainstB(kept);
    giveVerdict(kept);
    kept.press(KeyPress::functionKey(9));
    kept.pass(300'000);
  }
  for (const RunStep& step : kept.keeper.log().steps) keys += step.keys.size();
  const std::size_t size = writeRunLog(kept.keeper.log()).size();
  EXPECT_EQ(kept.program.state.gameNo, 201) << "every game played to its verdict";
  EXPECT_GT(kept.program.engine.pendingDepth(), 100u) << "the games leave calls pending";
  EXPECT_LT(size, 30'000u);
  EXPECT_LT(size - idle, 10 * keys) << keys << " keys";

  PageRun back(2'000);
  ASSERT_TRUE(back.resume(writeRunLog(kept.keeper.log())));
  expectSamePlace(kept.program, back.program, "after 200 games");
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


}  // namespace
