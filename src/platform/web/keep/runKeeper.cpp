#include "platform/web/keep/runKeeper.h"

#include <algorithm>

#include "engine/waits.h"
#include "platform/web/keep/keptRunMoments.h"
#include "platform/web/keep/programState.h"
#include "platform/web/keep/runCompaction.h"
#include "state/sharedGameState.h"
#include "share/shareCode.h"

void RunKeeper::attach(Program& program) {
  program_ = &program;
  keysSinceShort_ = 0;
  program.display.keyboard().keepPresses(&pressed_);
  program.display.keepDraws(&log_.draws);
  hook_.emplace(program.engine, *this);
  betweenRuns_ = true;
}

std::uint64_t KeptRunClock::nowUs() {
  const std::uint64_t now = clock_.nowUs();
  if (!keeper_.betweenRuns()) return std::max(runStartUs_, now);
  if (storedShared_) {
    std::string code = storedShared_();
    if (!code.empty()) keeper_.sharedGameStored(std::move(code));
  }
  keeper_.beforeRun(now);
  runStartUs_ = now;
  return now;
}

void RunKeeper::keepNew(Program& program) {
  log_ = {};
  pressed_.clear();
  shared_.clear();
  blocked_.reset();
  lastRunWasStep_ = false;
  attach(program);
  runs_ = 0;
  tailStarts_.restart(0);
  tailStarts_.note(program, 0);
}

void RunKeeper::stop(Program& program) {
  hook_.reset();
  program_ = nullptr;
  program.display.keyboard().keepPresses(nullptr);
  program.display.keepDraws(nullptr);
}

void RunKeeper::beforeRun(std::uint64_t nowUs) {
  betweenRuns_ = false;
  ++runs_;
  const bool paused = blocked_ && blocked_->reason == Engine::Blocked::Reason::Time;
  const bool onTime = paused && nowUs >= blocked_->deadlineUs;
  lastRunWasStep_ = !onTime || !pressed_.empty() || !shared_.empty();
  keysSinceShort_ += pressed_.size();
  if (!lastRunWasStep_) {
    ++log_.onTimeRunsAfter;
    return;
  }
  const std::uint64_t early = paused && !onTime ? blocked_->deadlineUs - nowUs : 0;
  const auto countsShort = static_cast<std::uint32_t>((early + countPeriodUs - 1) / countPeriodUs);
  log_.steps.push_back(RunStep{log_.onTimeRunsAfter, countsShort, std::move(pressed_), std::move(shared_), {}});
  log_.onTimeRunsAfter = 0;
  pressed_.clear();
  shared_.clear();
}

std::string RunKeeper::lastShared() const {
  for (auto step = log_.steps.rbegin(); step != log_.steps.rend(); ++step) {
    if (!step->shared.empty()) return step->shared;
  }
  return {};
}

void RunKeeper::afterRun(const Engine::Blocked& blocked) {
  blocked_ = blocked;
  betweenRuns_ = true;
  if (program_) tailStarts_.note(*program_, runs_);
  shortenWhenDue(blocked);
}

void RunKeeper::shortenWhenDue(const Engine::Blocked& blocked) {
  // Making the log short costs a run of every pending call, a tail log a run of the kept log to
  // the start noted and one of the tail log: the deeper the stack, the more keys come between
  // two tries, so that the cost stays in proportion to the keys.
  if (shortenAfterKeys_ == 0 || !program_) return;
  if (keysSinceShort_ < std::max(shortenAfterKeys_, keysAPendingCall * program_->engine.pendingDepth())) return;
  if (blocked.reason != Engine::Blocked::Reason::Time || !pressed_.empty() || !shared_.empty()) return;
  // At the start of a game the screen is the start-up drawing's, which the short log's own
  // set-up draws, so the screen is written short; later in a game it would take kilobytes.
  const GameState& state = program_->state;
  if (state.weighNo != 0 || state.puzzleReady != 0 || !atShorteningMoment(*program_)) return;
  // Tried at this moment: the next try comes as many keys later, whatever came of it. Neither
  // log is made where it cannot pay (runCompaction.h).
  keysSinceShort_ = 0;
  std::optional<RunLog> shorter = shortestRunLog(*program_, log_, lastShared(), tailStarts_.found());
  if (!shorter || writeRunLog(*shorter).size() >= writeRunLog(log_).size()) return;
  const std::uint64_t runs = compaction::runsOf(*shorter);
  tailStarts_.replaced(*program_, runs_, runs, compaction::runsBeforeLastSettled(*shorter));
  runs_ = runs;
  log_ = std::move(*shorter);
}

std::optional<std::uint64_t> RunKeeper::resume(Program& program, const RunLog& log, std::uint64_t startUs,
                                               std::uint64_t runLimit, const BeforeRun& beforeEachRun) {
  stop(program);
  std::vector<float> drawn;
  program.display.keepDraws(&drawn);
  program.display.scriptRandom(log.draws);
  RunClock clock(startUs);
  std::optional<Engine::Blocked> blocked;
  std::uint64_t runs = 0;
  // The starts of games noted as the run is made again, as the keeper notes them as it goes.
  compaction::TailStartNotes tailStarts;
  tailStarts.restart(compaction::runsBeforeLastSettled(log));
  const auto beforeRun = [&](const std::vector<KeyPress>& keys) {
    tailStarts.note(program, runs);
    if (beforeEachRun) beforeEachRun(program, keys, drawn.size());
  };
  const auto run = [&] {
    blocked = program.engine.runUntilBlocked(clock);
    return blocked->reason != Engine::Blocked::Reason::Quit && ++runs <= runLimit;
  };
  const auto paused = [&] { return blocked && blocked->reason == Engine::Blocked::Reason::Time; };
  const auto runOnTime = [&](std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) {
      if (!paused()) return false;
      clock.set(std::max(clock.nowUs(), blocked->deadlineUs));
      beforeRun({});
      if (!run()) return false;
    }
    return true;
  };
  // A short log rebuilds its pending calls before the step that settles the data (runCompaction.h).
  const bool rebuilds = std::any_of(log.steps.begin(), log.steps.end(), [](const RunStep& step) { return !step.settled.empty(); });
  program.engine.roomForRebuilding(rebuilds);
  bool fits = true;
  for (const RunStep& step : log.steps) {
    if (!runOnTime(step.onTimeRunsBefore)) {
      fits = false;
      break;
    }
    if (!step.settled.empty()) {
      // A step that settles the program's data runs nothing; its shared game, if any, is the
      // last the run stored, already in the data.
      if (step.countsShort != 0 || !step.keys.empty() || (!step.shared.empty() && !readShareCode(step.shared).game) ||
          !program.engine.roomForRebuilding(false) || !setProgramState(step.settled, program)) {
        fits = false;
        break;
      }
      continue;
    }
    if (step.countsShort > 0) {
      const std::uint64_t early = std::uint64_t{step.countsShort} * countPeriodUs;
      if (!paused() || early > blocked->deadlineUs) {
        fits = false;
        break;
      }
      clock.set(blocked->deadlineUs - early);
    } else if (paused()) {
      clock.set(std::max(clock.nowUs(), blocked->deadlineUs));
    }
    if (!step.shared.empty()) {
      const ShareReading read = readShareCode(step.shared);
      if (!read.game) {
        fits = false;
        break;
      }
      storeSharedGame(program.state, program.state.gameNo - 1, *read.game);
    }
    beforeRun(step.keys);
    for (const KeyPress key : step.keys) program.display.pressKey(key);
    if (!run()) {
      fits = false;
      break;
    }
  }
  fits = fits && runOnTime(log.onTimeRunsAfter) && drawn.size() == log.draws.size();
  fits = program.engine.roomForRebuilding(false) && fits;
  program.display.keepDraws(nullptr);
  program.display.scriptRandom({});
  if (!fits) return std::nullopt;
  log_ = log;
  pressed_.clear();
  shared_.clear();
  blocked_ = blocked;
  lastRunWasStep_ = false;
  attach(program);
  runs_ = runs;
  tailStarts.note(program, runs);
  tailStarts_ = std::move(tailStarts);
  return clock.nowUs();
}
