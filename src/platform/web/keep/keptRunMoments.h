#pragma once
// The kept log run again in a fresh program, for what the live program no longer holds: the data
// and screen at a moment of the run (where a help screen's F5 took effect, where a tail log
// begins) and the starts of games where a tail log may begin (runCompaction.h says why).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/web/keep/compactionRoutes.h"
#include "platform/web/keep/runKeeper.h"
#include "platform/web/keep/tailStarts.h"
#include "program/review/savedScreen.h"
#include "program/shell/program.h"

namespace compaction {

// The clock of a program run again, or rebuilt, begins at this time.
constexpr std::uint64_t startUs = 1'000'000;

// The data and screen as they stood at a moment of the kept run: where a help screen's F5 took
// effect (its page is made from the one, the screen it saves is the other), or where a tail log
// begins.
struct Moment {
  std::string data;  // written over the screen itself (programState.h)
  SavedScreen screen;
};

// A fresh program (on the heap: it holds a screen of a quarter of a megabyte) run through `log`,
// at most `runLimit` runs, `beforeRun` called before each; none where the log does not run.
std::unique_ptr<Program> runAgain(const RunLog& log, std::uint64_t runLimit = RunKeeper::mostRuns,
                                  const RunKeeper::BeforeRun& beforeRun = {});

// The moment of each help screen pending in the run `kept` leads to, the oldest first: the log is
// run again in a fresh program, the moment noted before each run that delivers F5, and given to
// each screen the run after it saved. None when a screen was saved in another run (F5 held back
// and taken later) or the log does not run.
std::optional<std::vector<Moment>> helpMomentsOf(const RunLog& kept);

// The runs a log makes before its last step that settles the data (0 where none does).
std::uint64_t runsBeforeLastSettled(const RunLog& log);
// The runs a log makes in all.
std::uint64_t runsOf(const RunLog& log);

// Where the run `run` of a log (counted from 0) comes: at the step `step` (past the last: among
// the runs on time after the steps), after `onTimeRuns` of the runs on time before it.
struct LogPlace {
  std::size_t step = 0;
  std::uint32_t onTimeRuns = 0;
};
LogPlace placeOfRun(const RunLog& log, std::uint64_t run);

// The moments of the run `kept` leads to where a tail log may begin, found by running it again in
// a fresh program: only after its last step that settles the data (before it, the program stands
// where the log rebuilt it, not where the run stood). The keeper notes them as the run goes
// (TailStartNotes); this finds them for a log alone, and is what those notes are checked against.
std::optional<TailStarts> tailStartsOf(const RunLog& kept);

// The data and screen before the run `run` of the run `kept` leads to (after its last run, where
// it has no more), and how many of its draws were taken by then: it is run again that far.
std::optional<std::pair<Moment, std::size_t>> momentBeforeRun(const RunLog& kept, std::uint64_t run);

}  // namespace compaction
