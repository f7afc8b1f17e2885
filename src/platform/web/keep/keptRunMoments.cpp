#include "platform/web/keep/keptRunMoments.h"

#include <algorithm>

#include "platform/web/keep/programState.h"
#include "platform/web/keep/runCompaction.h"

namespace compaction {

std::unique_ptr<Program> runAgain(const RunLog& log, std::uint64_t runLimit, const RunKeeper::BeforeRun& beforeRun) {
  auto again = std::make_unique<Program>();
  again->boot();
  RunKeeper keeper(0);
  if (!keeper.resume(*again, log, startUs, runLimit, beforeRun)) return nullptr;
  return again;
}

std::optional<std::vector<Moment>> helpMomentsOf(const RunLog& kept) {
  struct Listed {
    std::uint64_t serial;
    std::optional<Moment> moment;
  };
  std::vector<Listed> listed;
  std::optional<Moment> beforeThisRun;
  // Both lists in the order of saving, so one pass over them matches them; most runs change none.
  const auto takeNewlySaved = [&](const Program& program) {
    const std::vector<SavedScreens::Entry>& entries = program.savedScreens.entries();
    if (entries.size() == listed.size() &&
        (entries.empty() || (entries.front().serial == listed.front().serial && entries.back().serial == listed.back().serial))) {
      return;
    }
    std::vector<Listed> now;
    now.reserve(entries.size());
    auto known = listed.begin();
    for (const SavedScreens::Entry& entry : entries) {
      while (known != listed.end() && known->serial < entry.serial) ++known;
      const bool found = known != listed.end() && known->serial == entry.serial;
      now.push_back(found ? std::move(*known) : Listed{entry.serial, beforeThisRun});
    }
    listed = std::move(now);
  };
  const auto beforeRun = [&](const Program& program, const std::vector<KeyPress>& keys, std::size_t) {
    takeNewlySaved(program);
    beforeThisRun.reset();
    if (std::find(keys.begin(), keys.end(), KeyPress::functionKey(helpKey)) != keys.end()) {
      beforeThisRun = Moment{writeProgramState(program, &program.display), SavedScreen(program.display)};
    }
  };
  const std::unique_ptr<Program> again = runAgain(kept, RunKeeper::mostRuns, beforeRun);
  if (!again) return std::nullopt;
  takeNewlySaved(*again);
  std::vector<Moment> moments;
  for (Listed& l : listed) {
    if (!l.moment) return std::nullopt;
    moments.push_back(std::move(*l.moment));
  }
  return moments;
}

std::uint64_t runsBeforeLastSettled(const RunLog& log) {
  std::uint64_t runs = 0;
  std::uint64_t before = 0;
  for (const RunStep& step : log.steps) {
    runs += step.onTimeRunsBefore;
    if (step.settled.empty()) {
      ++runs;
    } else {
      before = runs;
    }
  }
  return before;
}

std::uint64_t runsOf(const RunLog& log) {
  std::uint64_t runs = log.onTimeRunsAfter;
  for (const RunStep& step : log.steps) runs += step.onTimeRunsBefore + (step.settled.empty() ? 1 : 0);
  return runs;
}

LogPlace placeOfRun(const RunLog& log, std::uint64_t run) {
  for (std::size_t i = 0; i < log.steps.size(); ++i) {
    const RunStep& step = log.steps[i];
    if (run < step.onTimeRunsBefore) return {i, static_cast<std::uint32_t>(run)};
    run -= step.onTimeRunsBefore;
    if (!step.settled.empty()) continue;
    if (run == 0) return {i, step.onTimeRunsBefore};
    --run;
  }
  return {log.steps.size(), static_cast<std::uint32_t>(run)};
}

std::optional<TailStarts> tailStartsOf(const RunLog& kept) {
  const std::uint64_t settledRuns = runsBeforeLastSettled(kept);
  TailStarts found;
  std::uint64_t run = 0;
  bool along = false;
  const auto note = [&](const Program& program) { noteTailStart(found.starts, along, program, run, settledRuns); };
  const auto beforeRun = [&](const Program& program, const std::vector<KeyPress>&, std::size_t) {
    note(program);
    ++run;
  };
  const std::unique_ptr<Program> again = runAgain(kept, RunKeeper::mostRuns, beforeRun);
  if (!again) return std::nullopt;
  note(*again);
  found.dropped = again->engine.droppedCalls();
  return found;
}

std::optional<std::pair<Moment, std::size_t>> momentBeforeRun(const RunLog& kept, std::uint64_t run) {
  std::optional<std::pair<Moment, std::size_t>> moment;
  const auto take = [&](const Program& program, std::size_t drawsTaken) {
    moment.emplace(Moment{writeProgramState(program, &program.display), SavedScreen(program.display)}, drawsTaken);
  };
  std::uint64_t at = 0;
  const auto beforeRun = [&](const Program& program, const std::vector<KeyPress>&, std::size_t drawsTaken) {
    if (at++ == run) take(program, drawsTaken);
  };
  // Stopped by the limit right after the run that follows the moment.
  const std::unique_ptr<Program> again = runAgain(kept, run, beforeRun);
  if (again && !moment) take(*again, kept.draws.size());
  return moment;
}

}  // namespace compaction
