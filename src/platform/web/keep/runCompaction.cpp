#include "platform/web/keep/runCompaction.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/waits.h"
#include "platform/web/keep/compactionRoutes.h"
#include "platform/web/keep/keptRunMoments.h"
#include "platform/web/keep/programState.h"
#include "platform/web/keep/runKeeper.h"
#include "program/review/savedScreen.h"
#include "program/shell/routines.h"

namespace {

using namespace compaction;

constexpr int newGameKey = 9;
// The colours a pass may begin with: 0 only for the first pass of a run, then 1..15.
constexpr int firstColour = 0;
constexpr int lastColour = 15;

// The replies a verdict saw, as typed (one character each), and whether they were right.
struct Replies {
  char ball = 0;
  char weight = 0;
  bool right = false;

  std::string typed() const { return {ball, '\r', weight, '\r'}; }
  // The answer of a game that makes them right, or none ("", which no reply matches).
  std::string answer() const { return right ? std::string{folded(ball), folded(weight)} : ""; }
  // The draws of a puzzle (the odd ball, then heavier or lighter) that makes them right or wrong.
  std::vector<float> drawsOfAPuzzle() const {
    const char odd = right ? folded(ball) : (folded(ball) == 'A' ? 'B' : 'A');
    const float weightDraw = right && folded(weight) == 'H' ? 0.75f : 0.25f;
    return {(static_cast<float>(odd - 'A') + 0.5f) / 12.0f, weightDraw};
  }
  // As the verdict keeps a reply: one beginning with "a".."l" is that letter in upper case.
  static char folded(char c) { return c >= 'a' && c <= 'l' ? static_cast<char>(c - 'a' + 'A') : c; }
};

// A program run as the page runs it, each run at a time of its choosing: booted and kept from
// its start, or (Apart) running nothing until a routine is started.
class Driver {
 public:
  enum class Start { Booted, Apart };
  explicit Driver(Start start) {
    if (start == Start::Apart) return;
    // Fixed draws: the puzzles they make do not matter (the data are settled at the end), and a
    // run is always made short alike.
    program.display.scriptRandom({0.0f});
    program.boot();
    program.engine.roomForRebuilding(true);
    keeper.keepNew(program);
    run();
  }
  // Starts a pass of the title loop on its own, its first letter in `colour`.
  void startTitlePass(const std::string& titleText, int colour) {
    program.engine.start(titleLoop);
    program.state.titleText = titleText;
    program.state.titleColour = static_cast<float>(colour);
    run();
  }

  // What a verdict started on its own sees of `replies`, in a game whose answer makes them as
  // right as they were.
  std::uint64_t verdictSees(const Replies& replies) {
    program.state.gameNo = 1;
    setAnswer(program.state, 1, replies.answer());
    program.engine.start(solvePuzzle);
    run();
    return type(replies.typed()) ? program.engine.running().seen : 0;
  }

  bool paused() const { return blocked_.reason == Engine::Blocked::Reason::Time; }
  // A run when the pause the program stands in ends.
  bool onTime() {
    if (!paused()) return false;
    nowUs_ = blocked_.deadlineUs;
    run();
    return true;
  }
  // A run `due` counts into the pause the program stands in (which began when the last run came),
  // after `keys`.
  bool early(int due, const std::vector<KeyPress>& keys) {
    if (!paused()) return false;
    nowUs_ += static_cast<std::uint64_t>(due) * countPeriodUs;
    return deliver(keys);
  }
  // A run while the program waits for a key or a line, after `keys`; with none, a run in which a
  // key wait only checks for a key, and takes its boundary.
  bool input(const std::vector<KeyPress>& keys) {
    if (blocked_.reason != Engine::Blocked::Reason::Input) return false;
    return deliver(keys);
  }
  // The characters of `text` typed, then a run.
  bool type(std::string_view text) {
    std::vector<KeyPress> keys;
    for (const char c : text) keys.push_back(KeyPress::typed(c));
    return input(keys);
  }
  // On time until the running pass has seen what `target` saw, its steps not passed.
  bool reachLetterOf(const View& target) {
    for (;;) {
      const View now = program.engine.running();
      if (now.root != target.root || now.steps > target.steps) return false;
      if (now.seen == target.seen) return true;
      if (!onTime()) return false;
    }
  }

  Program program;
  RunKeeper keeper{0};
  // Called once, before the next run whose keys hold F5 (false: that run is not made).
  std::function<bool()> beforeHelpKey;

 private:
  bool deliver(const std::vector<KeyPress>& keys) {
    const bool help = std::find(keys.begin(), keys.end(), KeyPress::functionKey(helpKey)) != keys.end();
    if (help && beforeHelpKey && !std::exchange(beforeHelpKey, {})()) return false;
    for (const KeyPress key : keys) program.display.pressKey(key);
    run();
    return true;
  }
  void run() {
    RunClock clock(nowUs_);
    KeptRunClock kept(keeper, clock);
    blocked_ = program.engine.runUntilBlocked(kept);
  }
  std::uint64_t nowUs_ = startUs;
  Engine::Blocked blocked_{};
};

// The replies that a verdict's key wait saw, found by running a verdict apart with each one-letter
// reply a player types (a ball "A".."L" or "a".."l", a weight "H", "L", "h" or "l"), right and
// wrong; each found once.
class VerdictReplies {
 public:
  std::optional<Replies> of(const View& target) {
    const auto known = found_.find(target.seen);
    if (known != found_.end()) return known->second;
    const std::optional<Replies> replies = search(target.seen);
    found_.emplace(target.seen, replies);
    return replies;
  }

 private:
  std::optional<Replies> search(std::uint64_t seen) {
    for (const bool right : {true, false}) {
      for (const char ball : std::string_view("ABCDEFGHIJKLabcdefghijkl")) {
        for (const char weight : std::string_view("HLhl")) {
          const Replies replies{ball, weight, right};
          if (apart_.verdictSees(replies) == seen) return replies;
        }
      }
    }
    return std::nullopt;
  }
  Driver apart_{Driver::Start::Apart};
  std::map<std::uint64_t, std::optional<Replies>> found_;
};

// A colour the pass of `target` may begin with, `preferred` if it can: a pass is run apart from
// each colour until it has seen what the target saw. A pass sees only where its colours wrapped
// around, so colours that wrap alike until the target's letter serve alike. 0, which only the
// first pass of a run begins with, serves only as `preferred`.
std::optional<int> startColourOf(Driver& apart, const View& target, const std::string& titleText, int preferred) {
  const auto serves = [&](int colour) {
    apart.startTitlePass(titleText, colour);
    return apart.reachLetterOf(target);
  };
  if (serves(preferred)) return preferred;
  for (int colour = firstColour + 1; colour <= lastColour; ++colour) {
    if (colour != preferred && serves(colour)) return colour;
  }
  return std::nullopt;
}

// The runs within the pause of `target`'s letter that bring the pass there: the first credits
// the counts the target took of it, each run takes one boundary more; the last takes `keys`. A
// target on the step after the pause takes the boundaries first, and the last run all the counts.
bool runIntoPause(Driver& driver, const View& target, std::size_t runs, const std::vector<KeyPress>& keys) {
  const View now = driver.program.engine.running();
  const int due = now.countsLeft - target.countsLeft;
  const bool afterPause = target.waits == Engine::Waiting::Nothing;
  for (std::size_t run = 1; run <= runs; ++run) {
    const bool last = run == runs;
    const int credited = afterPause ? (last ? due : 0) : (run == 1 ? due : 0);
    if (!driver.early(credited, last ? keys : std::vector<KeyPress>{})) return false;
  }
  return true;
}

// The runs into the pause of `target` from where the running routine stands in it (or in the
// pause it ends before its step): none when the target is behind.
std::optional<std::size_t> runsInto(const View& now, const View& target) {
  if (target.countsLeft > now.countsLeft) return std::nullopt;
  // Each run in the pause takes one boundary beyond the counts it credits.
  const std::uint64_t counts = static_cast<std::uint64_t>(now.countsLeft - target.countsLeft);
  if (target.steps < now.steps + counts) return std::nullopt;
  return static_cast<std::size_t>(target.steps - now.steps - counts);
}

// The rocking scale goes through its three poses, the level one again without the logo, then
// the same again: any picture it calls the pause from comes within this many pauses.
constexpr int rockingPauses = 4;

class Rebuild {
 public:
  explicit Rebuild(std::string titleText, std::vector<Moment> helpMoments = {})
      : titleText_(std::move(titleText)), helpMoments_(std::move(helpMoments)) {}

  // Makes `target` the newest pending call by its route, or (no route) the running pass.
  bool reach(const View& target, std::optional<Route> route) {
    if (!route) return reachTitle(target, {});
    // The key of an interruption, with F9 beside it (a subroutine's call names no key).
    const auto dropped = [&] {
      return std::vector<KeyPress>{KeyPress::functionKey(target.key), KeyPress::functionKey(newGameKey)};
    };
    switch (*route) {
      case Route::BaseIntoRocking:
      case Route::BaseIntoKeyWait:
      case Route::BaseIntoVerdict:
      case Route::BaseIntoHelp:
        return false;  // made by base()
      case Route::TitleInterrupted:
        return reachTitle(target, dropped()) && newest(target, 0);
      case Route::TitleIntoRocking:
      case Route::TitleIntoVerdict:
        // F1 alone: its handler sets the scale rocking, which calls the pause between poses.
        return reachTitle(target, {KeyPress::functionKey(target.key)}, std::exchange(puzzleFirst_, false)) &&
               beneathWhatFollows(target, *route);
      case Route::Rocking:
      case Route::RockingIntoClearing:
      case Route::RockingIntoWeighing:
        for (int pauses = 0; !newest(target, 0); ++pauses) {
          if (pauses == rockingPauses || !driver_.onTime()) return false;
        }
        if (*route == Route::RockingIntoClearing) return true;
        if (*route == Route::RockingIntoWeighing) return weigh() && newest(target, 0);
        launchColour_ = static_cast<int>(driver_.program.state.titleColour);
        return driver_.early(0, {KeyPress::functionKey(newGameKey)}) && newest(target, 0);
      case Route::KeyWaitInterrupted:
      case Route::HelpInterrupted:  // the help page's key wait, reached alike
        launchColour_ = static_cast<int>(driver_.program.state.titleColour);
        return reachKeyWait(target, dropped()) && newest(target, 0);
      case Route::KeyWaitIntoRocking:
      case Route::KeyWaitIntoVerdict:
      case Route::HelpIntoRocking:
      case Route::HelpIntoVerdict:
        return reachKeyWait(target, {KeyPress::functionKey(target.key)}) && beneathWhatFollows(target, *route);
      case Route::VerdictInterrupted:
        launchColour_ = static_cast<int>(driver_.program.state.titleColour);
        return reachVerdict(target, dropped()) && newest(target, 0);
      case Route::VerdictIntoRocking:
        return reachVerdict(target, {KeyPress::functionKey(target.key)}) && newest(target, 1);
      case Route::TitleIntoHelp:
        return helpNext() && reachTitle(target, {KeyPress::functionKey(helpKey)}) && helpMade(target);
      case Route::KeyWaitIntoHelp:
      case Route::HelpIntoHelp:
        return helpNext() && reachKeyWait(target, {KeyPress::functionKey(helpKey)}) && helpMade(target);
      case Route::VerdictIntoHelp:
        return helpNext() && reachVerdict(target, {KeyPress::functionKey(helpKey)}) && helpMade(target);
      case Route::KeyWaitIntoKeyWait:
        return reachKeyWait(target, {KeyPress::functionKey(target.key)}) && newest(target, 0);
      case Route::ClearingInterrupted:
      case Route::ClearingIntoRocking:
      case Route::ClearingIntoVerdict:
      case Route::ClearingIntoHelp: {
        const std::optional<std::size_t> runs = runsInto(driver_.program.engine.running(), target);
        if (!runs || *runs == 0) return false;
        if (*route == Route::ClearingIntoHelp) {
          return helpNext() && runIntoPause(driver_, target, *runs, {KeyPress::functionKey(helpKey)}) &&
                 helpMade(target);
        }
        if (*route != Route::ClearingInterrupted) {
          return runIntoPause(driver_, target, *runs, {KeyPress::functionKey(target.key)}) &&
                 beneathWhatFollows(target, *route);
        }
        launchColour_ = static_cast<int>(driver_.program.state.titleColour);
        return runIntoPause(driver_, target, *runs, dropped()) && newest(target, 0);
      }
    }
    return false;
  }

  // From here on the stack has its own room, so that the call it is one short of is dropped as
  // the live one's was; the log notes where (a step that settles the data as they are), for a
  // program that runs it takes one entry beyond its room until a step settles its data. F1 then
  // interrupts the pass at once, and the scale rocks over it; or F2, with no weighing armed yet,
  // and a key wait runs over it; or F8, and the verdict's prompts wait over it.
  bool base(Route route) {
    Program& program = driver_.program;
    if (!program.engine.roomForRebuilding(false)) return false;
    const RunLog& log = driver_.keeper.log();
    settles_.push_back(Settle{log.steps.size(), log.onTimeRunsAfter, writeProgramState(program, &program.display)});
    launchColour_ = static_cast<int>(program.state.titleColour);
    if (std::exchange(puzzleFirst_, false) && !drawPuzzle()) return false;
    switch (route) {
      case Route::BaseIntoRocking:
        return driver_.early(0, {KeyPress::functionKey(1)});
      case Route::BaseIntoKeyWait:
        return program.state.weighArmed == 0 && driver_.early(0, {KeyPress::functionKey(2)}) &&
               waitsForKeyAfterWeighing();
      case Route::BaseIntoVerdict:
        return driver_.early(0, {KeyPress::functionKey(verdictKey)}) &&
               program.engine.running().root == routineId(solvePuzzle);
      case Route::BaseIntoHelp:
        return helpNext() && driver_.early(0, {KeyPress::functionKey(helpKey)}) && !driver_.beforeHelpKey &&
               program.engine.running().root == routineId(showHelp);
      default:
        return false;
    }
  }

  // `depth` pending calls that stand in for those the full stack is to drop (what they hold does
  // not matter: none is resumed), then a fresh pass running over them. F1 and F9 together on the
  // pass make one (F9 drops F1's handler at its first step and starts a new game); F1 alone on
  // the pass, or in the rocking scale's pause, makes two (the call it interrupts, and the
  // picture's call of the pause); F9 in that pause makes none, and starts a new game.
  bool standIns(std::size_t depth) {
    const Engine& engine = driver_.program.engine;
    if (depth % 2 == 1 && !newGameWith({KeyPress::functionKey(1)})) return false;
    while (engine.pendingDepth() < depth) {
      const std::size_t before = engine.pendingDepth();
      if (!driver_.early(0, {KeyPress::functionKey(1)}) || engine.pendingDepth() != before + 2) return false;
    }
    return engine.pendingDepth() == depth && (runningTitlePass(engine.running()) || newGameWith({}));
  }

  // The log so far, and a last step that sets the data of `moment` (for a tail log).
  std::optional<RunLog> settleAt(const Moment& moment) {
    if (!setMoment(moment)) return std::nullopt;
    return loggedWithSettles();
  }

  // The log so far, and a last step that sets the data of `live`.
  std::optional<RunLog> settle(const Program& live) {
    const std::string settled = writeProgramState(live, &driver_.program.display);
    if (!driver_.program.engine.roomForRebuilding(false) || !setProgramState(settled, driver_.program)) {
      return std::nullopt;
    }
    if (nextHelp_ != helpMoments_.size()) return std::nullopt;
    RunLog log = loggedWithSettles();
    log.steps.push_back(RunStep{log.onTimeRunsAfter, 0, {}, "", settled});
    log.onTimeRunsAfter = 0;
    return log;
  }

 private:
  // Makes `target` the running pass (no keys), or an interruption of the pass to come by `keys`.
  // With `puzzleFirst`, the first two runs into the pause are a puzzle drawn on the way: F1, F2
  // and a weighing, and a space at its key wait, which returns into the pass, as many boundaries
  // of it as two runs.
  bool reachTitle(const View& target, const std::vector<KeyPress>& keys, bool puzzleFirst = false) {
    const std::optional<int> colour = startColourOf(apart_, target, titleText_, launchColour_);
    if (!colour) return false;
    if (*colour != launchColour_ && !steerTo(*colour)) return false;
    if (!driver_.reachLetterOf(target)) return false;
    const std::optional<std::size_t> runs = runsInto(driver_.program.engine.running(), target);
    if (!runs) return false;
    if (keys.empty()) {
      if (*runs == 0 && target.countsLeft != driver_.program.engine.running().countsLeft) return false;
      return runIntoPause(driver_, target, *runs, {}) && driver_.program.engine.running() == target;
    }
    if (*runs == 0) return false;
    launchColour_ = static_cast<int>(driver_.program.state.titleColour);
    if (!puzzleFirst) return runIntoPause(driver_, target, *runs, keys);
    const View now = driver_.program.engine.running();
    if (*runs < 3 || target.waits != Engine::Waiting::Pause || !drawPuzzle(now.countsLeft - target.countsLeft)) {
      return false;
    }
    return runIntoPause(driver_, target, *runs - 2, keys);
  }
  // From a pass in a pause, `due` counts into it: F1 draws the puzzle, F2 and a weighing, and a
  // space at its key wait returns into the pass.
  bool drawPuzzle(int due = 0) {
    return driver_.early(due, {KeyPress::functionKey(1)}) && weigh() && driver_.type(" ") &&
           driver_.program.engine.running().root == routineId(titleLoop) && driver_.paused();
  }
  // F2 in the pause between two poses, and a weighing of one ball a side, up to the key wait
  // after it: two balls that are not the odd one, so that the scale stays level and the outcome
  // takes no pause (its boundaries would be more than the live run may have taken).
  bool weigh() {
    if (!driver_.early(0, {KeyPress::functionKey(2)})) return false;
    const std::string& answer = driver_.program.state.currentAnswer;
    std::string lines = "1\r";  // typed ahead: each line is taken in turn
    for (char ball = 'A'; lines.size() < 6; ++ball) {
      if (answer.empty() || ball != answer.front()) lines += std::string{ball, '\r'};
    }
    return driver_.type(lines) && waitsForKeyAfterWeighing();
  }
  bool waitsForKeyAfterWeighing() const {
    const View now = driver_.program.engine.running();
    return now.root == routineId(weighingKeyWait) && now.waits == Engine::Waiting::Key;
  }
  // From the key wait after a weighing, running: runs in which it only checks until one check
  // short of `target`'s, then `keys` for the last.
  bool reachKeyWait(const View& target, const std::vector<KeyPress>& keys) {
    const View now = driver_.program.engine.running();
    if (now.root != target.root || now.waits != Engine::Waiting::Key || now.seen != target.seen ||
        target.steps <= now.steps) {
      return false;
    }
    for (std::uint64_t checks = target.steps - now.steps; checks > 1; --checks) {
      if (!driver_.input({})) return false;
    }
    return driver_.input(keys);
  }

  // After the key alone that leaves `target` beneath what follows: the verdict's prompts, or the
  // rocking scale.
  bool beneathWhatFollows(const View& target, Route route) {
    if (intoVerdict(route)) return newest(target, 0);
    return rockAfterVerdict(target) && newest(target, 1);
  }
  // Where F8 interrupted `target`: a verdict, and a space at its key wait, which goes on into F1's
  // routine. Its call is not left pending: what it saw goes with it.
  bool rockAfterVerdict(const View& target) {
    if (target.key != verdictKey) return true;
    return driver_.type("A\rH\r ");  // typed ahead: each line, and the key, is taken in turn
  }

  // From the verdict's prompts: the replies that `target` saw, typed ahead in one run, then its
  // key wait as above. Whether they were right is decided by the puzzle, drawn to fit
  // (drawsFor).
  bool reachVerdict(const View& target, const std::vector<KeyPress>& keys) {
    const std::optional<Replies> replies = replies_.of(target);
    return replies && driver_.program.engine.running().root == routineId(solvePuzzle) &&
           driver_.type(replies->typed()) && reachKeyWait(target, keys);
  }

 public:
  // Before the route of `calls[at]`: where no puzzle is drawn yet in the rebuilt game, the draws
  // of the puzzle to come are set so that the first verdict rebuilt in it, before its F9, is as
  // right or wrong as the live one.
  // A right verdict that comes before any F1 of the game (on a fresh pass, or over the base of the
  // routes) has a puzzle drawn on the way. `base`: the base route, before the first call's.
  void drawsFor(const std::vector<View>& calls, const std::vector<Route>& routes, std::size_t at,
                std::optional<Route> base = std::nullopt) {
    puzzleFirst_ = false;
    if (driver_.program.state.puzzleReady != 0) return;
    bool drawn = base == Route::BaseIntoRocking;  // by an F1 before the verdict
    for (std::size_t i = at; i < calls.size(); ++i) {
      if (routes[i] == Route::VerdictInterrupted || routes[i] == Route::VerdictIntoRocking) {
        if (const std::optional<Replies> replies = replies_.of(calls[i])) {
          driver_.program.display.scriptRandom(replies->drawsOfAPuzzle());
          puzzleFirst_ = replies->right && !drawn;
        }
        return;
      }
      if (endsWithNewGame(routes[i])) return;
      drawn = drawn || routes[i] == Route::TitleIntoRocking;
    }
  }

 private:
  // Whether `target` is the pending call `below` beneath the newest.
  bool newest(const View& target, std::size_t below) const {
    const std::vector<View> calls = driver_.program.engine.pendingCalls();
    return calls.size() > below && calls[calls.size() - 1 - below] == target;
  }

  // F9 with `keys` before it: a new game, and its fresh pass running.
  bool newGameWith(std::vector<KeyPress> keys) {
    launchColour_ = static_cast<int>(driver_.program.state.titleColour);
    keys.push_back(KeyPress::functionKey(newGameKey));
    return driver_.early(0, keys) && runningTitlePass(driver_.program.engine.running());
  }

  // The pass running lets letters pass until its colour is `colour`, then F9 starts a new game,
  // whose pass begins with it.
  bool steerTo(int colour) {
    if (colour == firstColour) return false;
    for (int letters = 0; static_cast<int>(driver_.program.state.titleColour) != colour; ++letters) {
      if (letters > lastColour || !driver_.onTime()) return false;
    }
    launchColour_ = colour;
    return driver_.early(0, {KeyPress::functionKey(newGameKey)});
  }

  // The next run with F5 starts a help screen that stays pending: it first sets the data and screen
  // of the next help moment, as a step of the log. The stack takes its own room from there, as in
  // a program that runs the log.
  bool helpNext() {
    driver_.beforeHelpKey = [this] { return nextHelp_ < helpMoments_.size() && setMoment(helpMoments_[nextHelp_++]); };
    return true;
  }
  // Sets the data and screen of `moment`, as a step of the log; the stack takes its own room from
  // there.
  bool setMoment(const Moment& moment) {
    Program& program = driver_.program;
    if (!program.engine.roomForRebuilding(false)) return false;
    // The screen it stands on, which the program that runs the log will show there.
    const auto shown = std::make_unique<Screen>();
    shown->restore(*SavedScreen(program.display).expand());
    program.display.restore(*moment.screen.expand());
    if (!setProgramState(moment.data, program)) return false;
    const RunLog& log = driver_.keeper.log();
    settles_.push_back(Settle{log.steps.size(), log.onTimeRunsAfter, writeProgramState(program, shown.get())});
    return true;
  }
  // The log so far, with the steps that set the data where they were noted: the last first, so
  // that the places of the others stay; the runs on time before each are taken from those of the
  // step after it.
  RunLog loggedWithSettles() const {
    RunLog log = driver_.keeper.log();
    for (auto settle = settles_.rbegin(); settle != settles_.rend(); ++settle) {
      const auto at = log.steps.begin() + static_cast<std::ptrdiff_t>(settle->step);
      std::uint32_t& after = at == log.steps.end() ? log.onTimeRunsAfter : at->onTimeRunsBefore;
      after -= settle->onTimeRuns;
      log.steps.insert(at, RunStep{settle->onTimeRuns, 0, {}, "", settle->settled});
    }
    return log;
  }
  // After F5 alone: the help screen waits for a key over `target`, its data set on the way.
  bool helpMade(const View& target) {
    return !driver_.beforeHelpKey && newest(target, 0) && driver_.program.engine.running().root == routineId(showHelp);
  }

  std::string titleText_;
  Driver driver_{Driver::Start::Booted};  // its keeper never shortens what it keeps
  // Steps that set the data, to go into the log: where the stack took its own room again, and
  // before each F5 of a help screen that stays pending. Each notes the step of the log and the
  // runs on time before it, and the data then.
  struct Settle {
    std::size_t step;
    std::uint32_t onTimeRuns;
    std::string settled;
  };
  std::vector<Settle> settles_;
  std::vector<Moment> helpMoments_;
  std::size_t nextHelp_ = 0;
  Driver apart_{Driver::Start::Apart};
  VerdictReplies replies_;
  bool puzzleFirst_ = false;  // for the next route: see drawsFor
  int launchColour_ = firstColour;  // the colour the running pass began with
};

bool sameAt(const Program& a, const Program& b) {
  return a.engine.pendingCalls() == b.engine.pendingCalls() && a.engine.running() == b.engine.running() &&
         a.savedScreens == b.savedScreens && writeProgramState(a) == writeProgramState(b);
}

// Whether `log`, as it will be read, brings a program of its own where `live` stands.
bool bringsBack(const Program& live, const RunLog& log) {
  const RunLogReading read = readRunLog(writeRunLog(log));
  if (!read.log) return false;
  const std::unique_ptr<Program> back = runAgain(*read.log);
  return back && sameAt(live, *back);
}

}  // namespace

bool atShorteningMoment(const Program& live) {
  if (!runningTitlePass(live.engine.running())) return false;
  const KeyTraps& traps = live.display.traps();
  for (int n = 1; n <= KeyTraps::count; ++n) {
    if (traps.trap(n).pending || traps.trap(n).held) return false;
  }
  return !live.display.keyQueued() && !live.display.lineActive();
}

std::optional<RunLog> compactRunLog(const Program& live, const RunLog& kept, const std::string& lastShared) {
  if (!atShorteningMoment(live)) return std::nullopt;
  const std::vector<View> calls = live.engine.pendingCalls();
  const View running = live.engine.running();
  // The programs on the heap: each holds a screen of a quarter of a megabyte.
  const std::optional<std::vector<Route>> routes = routesOf(calls);
  if (!routes) return std::nullopt;
  std::vector<Moment> helpMoments;
  if (std::any_of(routes->begin(), routes->end(), intoHelp)) {
    std::optional<std::vector<Moment>> found = helpMomentsOf(kept);
    if (!found) return std::nullopt;
    helpMoments = std::move(*found);
  }
  const auto rebuild = std::make_unique<Rebuild>(live.state.titleText, std::move(helpMoments));
  const bool base = !routes->empty() && isBase(routes->front());
  const std::vector<Route> callRoutes(routes->begin() + (base ? 1 : 0), routes->end());
  if (base) {
    rebuild->drawsFor(calls, callRoutes, 0, routes->front());
    if (!rebuild->base(routes->front())) return std::nullopt;
  }
  for (std::size_t i = 0; i < calls.size(); ++i) {
    rebuild->drawsFor(calls, callRoutes, i);
    if (!rebuild->reach(calls[i], callRoutes[i])) return std::nullopt;
  }
  if (!rebuild->reach(running, std::nullopt)) return std::nullopt;
  std::optional<RunLog> log = rebuild->settle(live);
  if (!log) return std::nullopt;
  log->steps.back().shared = lastShared;
  if (!bringsBack(live, *log)) return std::nullopt;
  return log;
}

std::optional<RunLog> tailRunLog(const Program& live, const RunLog& kept) {
  if (!atShorteningMoment(live)) return std::nullopt;
  const std::optional<TailStarts> found = tailStartsOf(kept);
  if (!found) return std::nullopt;
  return tailRunLog(live, kept, *found);
}

std::optional<RunLog> tailRunLog(const Program& live, const RunLog& kept, const TailStarts& found) {
  if (!atShorteningMoment(live)) return std::nullopt;
  for (const TailStart& start : startsToTry(found)) {
    const auto rebuild = std::make_unique<Rebuild>(start.titleText);
    if (!rebuild->standIns(start.depth) || !rebuild->reach(start.pass, std::nullopt)) continue;
    const std::optional<std::pair<Moment, std::size_t>> moment = momentBeforeRun(kept, start.run);
    if (!moment) return std::nullopt;
    std::optional<RunLog> tail = rebuild->settleAt(moment->first);
    if (!tail) continue;
    // The settling step holds the last shared game stored before it, which its data hold; the
    // kept log's own runs follow from that moment, with the draws they took.
    const LogPlace from = placeOfRun(kept, start.run);
    for (std::size_t i = from.step; i-- > 0;) {
      if (!kept.steps[i].shared.empty()) {
        tail->steps.back().shared = kept.steps[i].shared;
        break;
      }
    }
    tail->draws.insert(tail->draws.end(), kept.draws.begin() + static_cast<std::ptrdiff_t>(moment->second),
                       kept.draws.end());
    const std::size_t firstAt = tail->steps.size();
    tail->steps.insert(tail->steps.end(), kept.steps.begin() + static_cast<std::ptrdiff_t>(from.step), kept.steps.end());
    tail->onTimeRunsAfter = kept.onTimeRunsAfter;
    (from.step == kept.steps.size() ? tail->onTimeRunsAfter : tail->steps[firstAt].onTimeRunsBefore) -= from.onTimeRuns;
    if (!bringsBack(live, *tail)) return std::nullopt;
    return tail;
  }
  return std::nullopt;
}

std::optional<RunLog> shortestRunLog(const Program& live, const RunLog& kept, const std::string& lastShared,
                                     const TailStarts& starts) {
  if (!atShorteningMoment(live)) return std::nullopt;
  const std::size_t keptBytes = writeRunLog(kept).size();
  // A step that settles the data takes about as much as the data now: a short log sets them once
  // and again for each help page pending, a tail log once.
  const std::size_t dataBytes = writeProgramState(live, &live.display).size();
  const std::size_t helpPages = live.savedScreens.entries().size();
  std::optional<RunLog> shorter;
  if ((helpPages + 1) * dataBytes < keptBytes) shorter = compactRunLog(live, kept, lastShared);
  const std::size_t shorterBytes = shorter ? writeRunLog(*shorter).size() : keptBytes;
  // A tail log leaves out only what lay beneath calls the full stack dropped.
  if (shorterBytes < keptBytes || dataBytes >= keptBytes || live.engine.droppedCalls() == 0) return shorter;
  std::optional<RunLog> tail = tailRunLog(live, kept, starts);
  if (tail && writeRunLog(*tail).size() < shorterBytes) return tail;
  return shorter;
}
