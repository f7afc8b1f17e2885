// The figure of the page's kept run: the time to make a tail log of it with the stack of pending
// calls full, where the keeper makes one at the start of a game (runCompaction.h).
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "figures.h"
#include "pageRun.h"
#include "platform/web/keep/runCompaction.h"

void keptRunFigures() {
  // Games that each leave the help page and three more calls pending, kept as the page keeps
  // them: the full stack has dropped calls for a hundred games, and the keeper has made tail
  // logs on the way; then one more try, timed, over its log as it stands.
  constexpr int games = 350;
  PageRun kept(1'000'000);
  kept.program.display.scriptRandom({0.55f, 0.2f, 0.9f, 0.7f});
  kept.keepNew();
  for (int n = 0; n < games; ++n) helpPageLeftByF1(kept, n);
  const auto timeOf = [&](const std::function<std::optional<RunLog>()>& make, bool& made) {
    std::vector<double> tries;
    for (int i = 0; i < 5; ++i) tries.push_back(onceMicroseconds([&] { made = make().has_value(); }));
    return median(tries) / 1000.0;
  };
  bool made = false;
  bool madeAlone = false;
  const double ms = timeOf([&] { return tailRunLog(kept.program, kept.keeper.log(), kept.keeper.tailStarts()); }, made);
  const double aloneMs = timeOf([&] { return tailRunLog(kept.program, kept.keeper.log()); }, madeAlone);
  std::printf("kept run, %d games each leaving a help page pending (%zu calls, %llu dropped, %zu bytes kept, %zu starts"
              " noted)\n",
              games, kept.program.engine.pendingDepth(),
              static_cast<unsigned long long>(kept.program.engine.droppedCalls()), writeRunLog(kept.keeper.log()).size(),
              kept.keeper.tailStarts().starts.size());
  printFigure("  making a tail log, from the starts the keeper noted", ms, "ms",
              !made ? "<= 100, MISSED: none made" : ms <= 100.0 ? "<= 100" : "<= 100, MISSED");
  printFigure("  the same, its starts found by running the log again", aloneMs, "ms",
              madeAlone ? "reported" : "reported, none made");
}
