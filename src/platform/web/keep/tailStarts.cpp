#include "platform/web/keep/tailStarts.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

#include "platform/web/keep/runCompaction.h"

namespace compaction {

std::vector<TailStart> startsToTry(const TailStarts& found) {
  std::vector<TailStart> tried;
  for (auto start = found.starts.rbegin(); start != found.starts.rend() && tried.size() < tailStartsTried; ++start) {
    if (allDroppedSince(*start, found)) tried.push_back(*start);
  }
  return tried;
}

void TailStartNotes::restart(std::uint64_t settledRuns) {
  found_ = {};
  prunedSize_ = 16;
  settledRuns_ = settledRuns;
  along_ = false;
}

bool noteTailStart(std::vector<TailStart>& starts, bool& along, const Program& program, std::uint64_t run,
                   std::uint64_t settledRuns) {
  // At the start of a game (no weighing, no puzzle), where the screen is the start-up drawing's,
  // which the stand-ins' last new game draws too: its data is written short.
  const bool start = run >= settledRuns && program.state.weighNo == 0 && program.state.puzzleReady == 0 &&
                     atShorteningMoment(program);
  const Engine& engine = program.engine;
  const bool noted = start && (!along || starts.back().depth != engine.pendingDepth() ||
                               starts.back().dropped != engine.droppedCalls());
  if (noted) {
    starts.push_back(
        TailStart{run, engine.pendingDepth(), engine.droppedCalls(), engine.running(), program.state.titleText});
  }
  along = start;
  return noted;
}

void TailStartNotes::note(const Program& program, std::uint64_t run) {
  found_.dropped = program.engine.droppedCalls();
  // Pruned once the list has doubled since, so that a note costs little however long the list.
  if (noteTailStart(found_.starts, along_, program, run, settledRuns_) && found_.starts.size() >= 2 * prunedSize_) {
    prune();
  }
}

void TailStartNotes::replaced(const Program& program, std::uint64_t oldRuns, std::uint64_t runs,
                              std::uint64_t settledRuns) {
  // The new log's runs after its settling step are the old log's last ones: the starts among
  // them stay, at their runs in the new log. Its first moment after that step is a start (a
  // tail log begins at one; a short log's is the moment it was made at), noted first anew.
  std::vector<TailStart> kept;
  for (TailStart& start : found_.starts) {
    if (start.run + runs < oldRuns + settledRuns) continue;
    start.run = start.run + runs - oldRuns;
    kept.push_back(std::move(start));
  }
  found_.starts = std::move(kept);
  settledRuns_ = settledRuns;
  if (found_.starts.empty()) {
    along_ = false;
    note(program, runs);
  }
}

void TailStartNotes::prune() {
  // From the latest back: the drops each start needs, and the fewest that the later ones need.
  constexpr std::uint64_t none = std::numeric_limits<std::uint64_t>::max();
  std::array<std::uint64_t, tailStartsTried> fewestLater;
  fewestLater.fill(none);
  int allDroppedLater = 0;
  std::vector<TailStart> kept;
  for (auto start = found_.starts.rbegin(); start != found_.starts.rend(); ++start) {
    if (allDroppedLater == tailStartsTried) break;
    const std::uint64_t needs = start->dropped + start->depth;
    if (fewestLater.back() <= needs) continue;
    allDroppedLater += allDroppedSince(*start, found_);
    fewestLater.back() = needs;
    std::sort(fewestLater.begin(), fewestLater.end());
    kept.push_back(std::move(*start));
  }
  found_.starts.assign(std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
  prunedSize_ = std::max<std::size_t>(found_.starts.size(), 16);
}

}  // namespace compaction
