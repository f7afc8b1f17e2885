#pragma once
// The starts of games in a kept run where a tail log may begin (runCompaction.h), as the keeper
// notes them while the run goes, so that making a tail log need not run the kept log again to
// find them.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/web/keep/compactionRoutes.h"
#include "program/shell/program.h"

namespace compaction {

// A moment of the kept run where a tail log may begin, the start of a game at a shortening moment:
// before its run `run`, the stack `depth` deep once the full stack had dropped `dropped` calls, a
// pass of the title loop running as `pass`.
struct TailStart {
  std::uint64_t run = 0;
  std::size_t depth = 0;
  std::uint64_t dropped = 0;
  View pass;
  std::string titleText;
  bool operator==(const TailStart&) const = default;
};
struct TailStarts {
  std::vector<TailStart> starts;  // the first of each stretch of such moments over the same stack
  std::uint64_t dropped = 0;      // by the end of the run
};

// How many of the latest starts whose calls were all dropped a tail log is tried from, the
// latest first, where the pass running there cannot be made again.
constexpr int tailStartsTried = 4;

// Whether the full stack has dropped, by the end of `found`, every call pending at `start`.
inline bool allDroppedSince(const TailStart& start, const TailStarts& found) {
  return found.dropped - start.dropped >= start.depth;
}

// Notes into `starts` the start of a game where a tail log may begin, if `program` stands at one
// before the run `run` of its log: no weighing and no puzzle drawn, at a shortening moment, after
// the log's last settling step (`settledRuns` runs in); only the first of each stretch of such
// moments over the same stack. `along` says whether the moment before was a start, and is set for
// the next. Whether a start was noted.
bool noteTailStart(std::vector<TailStart>& starts, bool& along, const Program& program, std::uint64_t run,
                   std::uint64_t settledRuns);

// The starts of `found` a tail log is tried from, in turn: the latest tailStartsTried of those
// whose calls were all dropped, the latest first.
std::vector<TailStart> startsToTry(const TailStarts& found);

// The starts of a kept run noted as it goes: before each run of its log (and after the last),
// the program as it stands is given with the index of that run. Only the starts a tail log may
// still be tried from are kept (startsToTry), so that the list stays bounded (at most twice
// about tailStartsTried times the stack's room): a start with tailStartsTried later ones that
// need no more drops, or older than the tailStartsTried latest ones whose calls were all
// dropped, is never tried.
class TailStartNotes {
 public:
  // The log's last step that settles the data comes after `settledRuns` runs: no start is noted
  // before it (there the program stands where the log rebuilt it, not where the run stood).
  void restart(std::uint64_t settledRuns);
  void note(const Program& program, std::uint64_t run);
  // The log was replaced by one that makes `runs` runs where the old made `oldRuns`, the same
  // runs ending both, its last settling step after `settledRuns`; `program` stands at its end.
  void replaced(const Program& program, std::uint64_t oldRuns, std::uint64_t runs, std::uint64_t settledRuns);

  const TailStarts& found() const { return found_; }

 private:
  void prune();

  TailStarts found_;
  std::uint64_t settledRuns_ = 0;
  bool along_ = false;  // the last moment noted was a start
  std::size_t prunedSize_ = 16;  // the list's size when last pruned (at least 16)
};

}  // namespace compaction
