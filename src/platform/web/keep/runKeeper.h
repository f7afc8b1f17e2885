#pragma once
// Keeping the page's run as it goes (runLog.h says what is kept), and bringing a kept run back:
// a program just booted is run again, on a clock of its own and with nothing shown, through every
// run of the engine that the log holds, with the same draws and the same keys between the same
// runs; it then stands where the kept run stood, its pending calls included.
//
// A step notes the time of its run's first reading of the clock (where the pause the program
// stands in takes the counts that fell due), so that it says exactly how many were due; the
// pauses that start later in the run may start at any time: everything after them is noted
// against their deadlines.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/afterRun.h"
#include "engine/engine.h"
#include "platform/web/keep/runLog.h"
#include "platform/web/keep/tailStarts.h"
#include "display/backend.h"
#include "program/shell/program.h"

// One time for the whole of a run of the engine.
class RunClock final : public Clock {
 public:
  explicit RunClock(std::uint64_t nowUs) : nowUs_(nowUs) {}
  std::uint64_t nowUs() override { return nowUs_; }
  void set(std::uint64_t nowUs) { nowUs_ = nowUs; }

 private:
  std::uint64_t nowUs_;
};

class RunKeeper {
 public:
  // A log that asks for more runs than this is damaged: a real one holds far fewer (on time,
  // the title loop's colours make about 19 runs a second, the rocking scale one).
  static constexpr std::uint64_t mostRuns = 2'000'000;
  // How many keys may come before the log is made short again (runCompaction.h), at the first
  // moment after them that allows it: this many, and at least keysAPendingCall for each call
  // pending.
  static constexpr std::size_t keysBeforeShortening = 300;
  static constexpr std::size_t keysAPendingCall = 1;

  // `shortenAfterKeys` keys after the log was last made short (0: never), it is made short again.
  explicit RunKeeper(std::size_t shortenAfterKeys = keysBeforeShortening) : shortenAfterKeys_(shortenAfterKeys) {}

  // Keeps the run of `program`, just booted, from its start.
  void keepNew(Program& program);
  // Runs `program`, just booted, through `log` from the time `startUs`, and keeps on from there.
  // Gives the time the run stands at, on the clock the log was run on; none when the log does
  // not fit a run of this program or asks for more than `runLimit` runs (the program is then
  // left in no known state, and nothing is kept).
  // `beforeEachRun`, if given, is called before each run with the keys about to be delivered
  // (none for a run on time) and how many of the log's draws were taken so far, the program
  // standing as it will when the run begins.
  using BeforeRun = std::function<void(const Program&, const std::vector<KeyPress>&, std::size_t drawsTaken)>;
  std::optional<std::uint64_t> resume(Program& program, const RunLog& log, std::uint64_t startUs,
                                      std::uint64_t runLimit = mostRuns, const BeforeRun& beforeEachRun = {});
  // Nothing more is kept of the program (it ended, or is about to be replaced).
  void stop(Program& program);

  // The page stored the shared game of `code` in the program, since the last run.
  void sharedGameStored(std::string code) { shared_ = std::move(code); }
  // The code of the last shared game stored in the run, "" for none.
  std::string lastShared() const;

  // Around each run of the engine, which runs at `nowUs` and blocked on `blocked` (KeptRunClock
  // calls the one, the hook after each run of the kept program the other).
  void beforeRun(std::uint64_t nowUs);
  void afterRun(const Engine::Blocked& blocked);
  // Whether a run is over and the next has not begun.
  bool betweenRuns() const { return betweenRuns_; }
  // What the last run blocked on; none before the first.
  const std::optional<Engine::Blocked>& lastBlocked() const { return blocked_; }
  // Whether the last run was a step (false: it was only counted).
  bool lastRunWasStep() const { return lastRunWasStep_; }

  const RunLog& log() const { return log_; }
  // The starts of games in the run kept where a tail log of it may begin, noted as it goes (and
  // as a kept run is brought back), with the runs of the log they come before.
  const compaction::TailStarts& tailStarts() const { return tailStarts_.found(); }

 private:
  void attach(Program& program);

  // The hook after each run of the kept program's engine.
  class AfterEachRun final : public AfterRun {
   public:
    AfterEachRun(Engine& engine, RunKeeper& keeper) : AfterRun(engine), keeper_(keeper) {}
    bool ranUntilBlocked(const Engine::Blocked& blocked) override {
      keeper_.afterRun(blocked);
      return false;
    }

   private:
    RunKeeper& keeper_;
  };

  // After a run: the log made short when it is time and the moment allows it.
  void shortenWhenDue(const Engine::Blocked& blocked);

  RunLog log_;
  Program* program_ = nullptr;              // the program kept
  std::size_t shortenAfterKeys_;
  std::size_t keysSinceShort_ = 0;          // keys kept since the log was last made short
  std::vector<KeyPress> pressed_;           // since the last run
  std::string shared_;                      // stored since the last run
  std::optional<Engine::Blocked> blocked_;  // what the last run blocked on; none before the first
  bool lastRunWasStep_ = false;
  bool betweenRuns_ = true;
  std::optional<AfterEachRun> hook_;
  std::uint64_t runs_ = 0;  // that the log makes
  compaction::TailStartNotes tailStarts_;
};

// The clock of the engine while a run is kept: the first reading of each run, where the wait the
// program stands in takes the counts that fell due, begins the run for the keeper at that time
// (with the code of a shared game stored since the run before, from `storedShared`); every later
// reading, where pauses start, is `clock` as it goes.
class KeptRunClock final : public Clock {
 public:
  KeptRunClock(RunKeeper& keeper, Clock& clock, std::function<std::string()> storedShared = {})
      : keeper_(keeper), clock_(clock), storedShared_(std::move(storedShared)) {}
  std::uint64_t nowUs() override;

 private:
  RunKeeper& keeper_;
  Clock& clock_;
  std::function<std::string()> storedShared_;
  std::uint64_t runStartUs_ = 0;
};
