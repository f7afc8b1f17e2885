#include "platform/web/keep/runCompaction.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/waits.h"
#include "platform/web/keep/programState.h"
#include "platform/web/keep/runKeeper.h"
#include "program/shell/routines.h"

namespace {

using View = Engine::RoutineView;

// The command keys whose handlers take a step boundary before anything else, where F9, pressed
// with them, starts and drops them: the call they interrupt is all they leave.
constexpr std::array<int, 5> droppedHandlers{1, 2, 3, 5, 8};
constexpr int newGameKey = 9;
constexpr std::uint64_t startUs = 1'000'000;
// The colours a pass may begin with: 0 only for the first pass of a run, then 1..15.
constexpr int firstColour = 0;
constexpr int lastColour = 15;

bool rebuildable(const View& view) {
  if (view.root != routineId(titleLoop) || view.waits != Engine::Waiting::Pause || view.countsLeft < 1) return false;
  if (view.held == Engine::Held::Running) return true;
  if (view.held != Engine::Held::Interruption) return false;
  for (const int key : droppedHandlers) {
    if (key == view.key) return true;
  }
  return false;
}

// A program run as the page runs it, each run at a time of its choosing: booted and kept from
// its start, or (Apart) running nothing until a routine is started.
class Driver {
 public:
  enum class Start { Booted, Apart };
  explicit Driver(Start start) {
    if (start == Start::Apart) return;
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
    for (const KeyPress key : keys) program.display.pressKey(key);
    run();
    return true;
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

 private:
  void run() {
    RunClock clock(nowUs_);
    KeptRunClock kept(keeper, clock);
    blocked_ = program.engine.runUntilBlocked(kept);
  }
  std::uint64_t nowUs_ = startUs;
  Engine::Blocked blocked_{};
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
// the counts the target took of it, each run takes one boundary more; the last takes `keys`.
bool runIntoPause(Driver& driver, const View& target, std::size_t runs, const std::vector<KeyPress>& keys) {
  const View now = driver.program.engine.running();
  const int due = now.countsLeft - target.countsLeft;
  for (std::size_t run = 1; run <= runs; ++run) {
    if (!driver.early(run == 1 ? due : 0, run == runs ? keys : std::vector<KeyPress>{})) return false;
  }
  return true;
}

class Rebuild {
 public:
  explicit Rebuild(const Program& live) : titleText_(live.state.titleText) {}

  // Makes `target` the running pass (Running), or a pending call over the pass to come.
  bool reach(const View& target) {
    const std::optional<int> colour = startColourOf(apart_, target, titleText_, launchColour_);
    if (!colour) return false;
    if (*colour != launchColour_ && !steerTo(*colour)) return false;
    if (!driver_.reachLetterOf(target)) return false;
    const View now = driver_.program.engine.running();
    if (target.countsLeft > now.countsLeft) return false;
    // Each run in the pause takes one boundary beyond the counts it credits.
    const std::uint64_t counts = static_cast<std::uint64_t>(now.countsLeft - target.countsLeft);
    if (target.steps < now.steps + counts) return false;
    const std::uint64_t runs = target.steps - now.steps - counts;
    if (target.held == Engine::Held::Running) {
      if (runs == 0 && counts != 0) return false;
      return runIntoPause(driver_, target, runs, {}) && driver_.program.engine.running() == target;
    }
    if (runs == 0) return false;
    launchColour_ = static_cast<int>(driver_.program.state.titleColour);
    const std::vector<KeyPress> keys{KeyPress::functionKey(target.key), KeyPress::functionKey(newGameKey)};
    return runIntoPause(driver_, target, runs, keys) && driver_.program.engine.pendingCalls().back() == target;
  }

  // The log so far, and a last step that sets the data of `live`.
  std::optional<RunLog> settle(const Program& live) {
    const std::string settled = writeProgramState(live, &driver_.program.display);
    if (!driver_.program.engine.roomForRebuilding(false) || !setProgramState(settled, driver_.program)) {
      return std::nullopt;
    }
    RunLog log = driver_.keeper.log();
    log.steps.push_back(RunStep{log.onTimeRunsAfter, 0, {}, "", settled});
    log.onTimeRunsAfter = 0;
    return log;
  }

 private:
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

  std::string titleText_;
  Driver driver_{Driver::Start::Booted};  // its keeper never shortens what it keeps
  Driver apart_{Driver::Start::Apart};
  int launchColour_ = firstColour;  // the colour the running pass began with
};

bool sameAt(const Program& a, const Program& b) {
  return a.engine.pendingCalls() == b.engine.pendingCalls() && a.engine.running() == b.engine.running() &&
         writeProgramState(a) == writeProgramState(b);
}

}  // namespace

bool atShorteningMoment(const Program& live) {
  if (!rebuildable(live.engine.running()) || live.engine.running().held != Engine::Held::Running) return false;
  for (const View& call : live.engine.pendingCalls()) {
    if (!rebuildable(call) || call.held == Engine::Held::Running) return false;
  }
  const KeyTraps& traps = live.display.traps();
  for (int n = 1; n <= KeyTraps::count; ++n) {
    if (traps.trap(n).pending || traps.trap(n).held) return false;
  }
  return !live.display.keyQueued() && !live.display.lineActive();
}

std::optional<RunLog> compactRunLog(const Program& live, const std::string& lastShared) {
  if (!atShorteningMoment(live)) return std::nullopt;
  const std::vector<View> calls = live.engine.pendingCalls();
  const View running = live.engine.running();
  // The programs on the heap: each holds a screen of a quarter of a megabyte.
  const auto rebuild = std::make_unique<Rebuild>(live);
  for (const View& call : calls) {
    if (!rebuild->reach(call)) return std::nullopt;
  }
  if (!rebuild->reach(running)) return std::nullopt;
  std::optional<RunLog> log = rebuild->settle(live);
  if (!log) return std::nullopt;
  log->steps.back().shared = lastShared;

  // The log as it will be read, run in a program of its own.
  const RunLogReading read = readRunLog(writeRunLog(*log));
  if (!read.log) return std::nullopt;
  const auto back = std::make_unique<Program>();
  back->boot();
  RunKeeper keeper(0);
  if (!keeper.resume(*back, *read.log, startUs) || !sameAt(live, *back)) return std::nullopt;
  return log;
}
