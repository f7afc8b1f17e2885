#include "platform/web/keep/compactionRoutes.h"

#include <array>

#include "program/shell/routines.h"

namespace compaction {
namespace {

// The command keys whose handlers take a step boundary before anything else, where F9, pressed
// with them, starts and drops them: the call they interrupt is all they leave.
constexpr std::array<int, 5> droppedHandlers{1, 2, 3, 5, 8};

bool droppable(int key) {
  for (const int dropped : droppedHandlers) {
    if (dropped == key) return true;
  }
  return false;
}

// An interruption by a command key in a pause, or on the step right after it (a key that came
// once the pause had fallen due, before the timer ran).
bool interruptedInPause(const View& view, RoutineFn<Program> root) {
  if (view.root != routineId(root) || view.held != Engine::Held::Interruption || !droppable(view.key)) return false;
  return (view.waits == Engine::Waiting::Pause && view.countsLeft >= 1) || view.waits == Engine::Waiting::Nothing;
}

// A picture of the rocking scale at its call of the pause between two poses, left when F9 ended
// the pause (its own entry dropped by the new game).
bool rockingCall(const View& view) {
  const bool picture = view.root == routineId(drawLevelScale) || view.root == routineId(drawLeftDownScale) ||
                       view.root == routineId(drawRightDownScale);
  return picture && view.held == Engine::Held::Subroutine && view.waits == Engine::Waiting::Nothing;
}

bool clearingInterrupted(const View& view) {
  return interruptedInPause(view, pauseAndClear) && view.waits == Engine::Waiting::Pause;
}

// The key wait after a weighing interrupted by a command key: it saw nothing yet (a key wait
// notes only the key it gives), and took a boundary at each check, the one the key came at
// included, the first in the run that reached it.
bool keyWaitInterrupted(const View& view) {
  return view.root == routineId(weighingKeyWait) && view.held == Engine::Held::Interruption && droppable(view.key) &&
         view.waits == Engine::Waiting::Key && view.steps >= 2;
}

// Whether `call`, interrupted, lies beneath the rocking scale (`next`): by F1, or by F8 whose
// verdict's key wait an ordinary key ended (it goes on into F1's routine).
bool intoRocking(const View& call, const View* next) {
  return (call.key == 1 || call.key == verdictKey) && next && rockingCall(*next);
}

// The key wait after a verdict interrupted by a command key: it saw the two replies and whether
// they were right.
bool verdictInterrupted(const View& view) {
  return view.root == routineId(solvePuzzle) && view.held == Engine::Held::Interruption && droppable(view.key) &&
         view.waits == Engine::Waiting::Key;
}
// Whether `call`, interrupted by F8, lies beneath that verdict's key wait, interrupted in turn.
bool beneathVerdict(const View& call, const View* next) {
  return call.key == verdictKey && next && verdictInterrupted(*next);
}

// The help screen at its key wait interrupted by a command key.
bool helpInterrupted(const View& view) {
  return view.root == routineId(showHelp) && view.held == Engine::Held::Interruption && droppable(view.key) &&
         view.waits == Engine::Waiting::Key;
}
// Whether `call`, interrupted by F5, lies beneath that help screen, interrupted in turn.
bool beneathHelp(const View& call, const View* next) {
  return call.key == helpKey && next && helpInterrupted(*next);
}

}  // namespace

bool runningTitlePass(const View& view) {
  return view.root == routineId(titleLoop) && view.held == Engine::Held::Running &&
         view.waits == Engine::Waiting::Pause && view.countsLeft >= 1;
}

bool intoVerdict(Route route) {
  return route == Route::TitleIntoVerdict || route == Route::ClearingIntoVerdict || route == Route::KeyWaitIntoVerdict ||
         route == Route::HelpIntoVerdict;
}

bool intoHelp(Route route) {
  return route == Route::TitleIntoHelp || route == Route::ClearingIntoHelp || route == Route::KeyWaitIntoHelp ||
         route == Route::VerdictIntoHelp || route == Route::HelpIntoHelp || route == Route::BaseIntoHelp;
}

bool endsWithNewGame(Route route) {
  return route == Route::TitleInterrupted || route == Route::Rocking || route == Route::ClearingInterrupted ||
         route == Route::KeyWaitInterrupted || route == Route::VerdictInterrupted || route == Route::HelpInterrupted;
}

bool isBase(Route route) {
  return route == Route::BaseIntoRocking || route == Route::BaseIntoKeyWait || route == Route::BaseIntoVerdict ||
         route == Route::BaseIntoHelp;
}

std::optional<std::vector<Route>> routesOf(const std::vector<View>& calls) {
  std::vector<Route> routes;
  routes.reserve(calls.size() + 1);
  enum class Runs { TitlePass, Rocking, Clearing, KeyWait, Verdict, Help } runs = Runs::TitlePass;
  if (!calls.empty() && !interruptedInPause(calls.front(), titleLoop)) {
    if (calls.size() != Engine::stackRoom - 1) return std::nullopt;
    if (rockingCall(calls.front())) {
      routes.push_back(Route::BaseIntoRocking);
      runs = Runs::Rocking;
    } else if (keyWaitInterrupted(calls.front())) {
      routes.push_back(Route::BaseIntoKeyWait);
      runs = Runs::KeyWait;
    } else if (verdictInterrupted(calls.front())) {
      routes.push_back(Route::BaseIntoVerdict);
      runs = Runs::Verdict;
    } else if (helpInterrupted(calls.front())) {
      routes.push_back(Route::BaseIntoHelp);
      runs = Runs::Help;
    }
  }
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const View& call = calls[i];
    const View* next = i + 1 < calls.size() ? &calls[i + 1] : nullptr;
    switch (runs) {
      case Runs::TitlePass:
        if (!interruptedInPause(call, titleLoop)) return std::nullopt;
        if (beneathHelp(call, next)) {
          routes.push_back(Route::TitleIntoHelp);
          runs = Runs::Help;
        } else if (intoRocking(call, next)) {
          routes.push_back(Route::TitleIntoRocking);
          runs = Runs::Rocking;
        } else if (beneathVerdict(call, next)) {
          routes.push_back(Route::TitleIntoVerdict);
          runs = Runs::Verdict;
        } else {
          routes.push_back(Route::TitleInterrupted);
        }
        break;
      case Runs::Rocking:
        if (!rockingCall(call)) return std::nullopt;
        if (next && clearingInterrupted(*next)) {
          routes.push_back(Route::RockingIntoClearing);
          runs = Runs::Clearing;
        } else if (next && keyWaitInterrupted(*next)) {
          routes.push_back(Route::RockingIntoWeighing);
          runs = Runs::KeyWait;
        } else {
          routes.push_back(Route::Rocking);
          runs = Runs::TitlePass;
        }
        break;
      case Runs::Clearing:
        if (!clearingInterrupted(call)) return std::nullopt;
        if (beneathHelp(call, next)) {
          routes.push_back(Route::ClearingIntoHelp);
          runs = Runs::Help;
        } else if (intoRocking(call, next)) {  // F1 again, or a verdict: the scale rocks anew
          routes.push_back(Route::ClearingIntoRocking);
          runs = Runs::Rocking;
        } else if (beneathVerdict(call, next)) {
          routes.push_back(Route::ClearingIntoVerdict);
          runs = Runs::Verdict;
        } else {
          routes.push_back(Route::ClearingInterrupted);
          runs = Runs::TitlePass;
        }
        break;
      case Runs::KeyWait:
        if (!keyWaitInterrupted(call)) return std::nullopt;
        if (beneathHelp(call, next)) {
          routes.push_back(Route::KeyWaitIntoHelp);
          runs = Runs::Help;
        } else if (intoRocking(call, next)) {  // a weighing again at once, or after a verdict
          routes.push_back(Route::KeyWaitIntoRocking);
          runs = Runs::Rocking;
        } else if (call.key == 2 && next && keyWaitInterrupted(*next)) {  // F2 with no weighing armed
          routes.push_back(Route::KeyWaitIntoKeyWait);
        } else if (beneathVerdict(call, next)) {
          routes.push_back(Route::KeyWaitIntoVerdict);
          runs = Runs::Verdict;
        } else {
          routes.push_back(Route::KeyWaitInterrupted);
          runs = Runs::TitlePass;
        }
        break;
      case Runs::Verdict:
        if (!verdictInterrupted(call)) return std::nullopt;
        if (beneathHelp(call, next)) {
          routes.push_back(Route::VerdictIntoHelp);
          runs = Runs::Help;
        } else if (call.key == 1 && next && rockingCall(*next)) {  // F1 on the same puzzle
          routes.push_back(Route::VerdictIntoRocking);
          runs = Runs::Rocking;
        } else {
          routes.push_back(Route::VerdictInterrupted);
          runs = Runs::TitlePass;
        }
        break;
      case Runs::Help:
        if (!helpInterrupted(call)) return std::nullopt;
        if (beneathHelp(call, next)) {  // F5 on the help screen
          routes.push_back(Route::HelpIntoHelp);
        } else if (intoRocking(call, next)) {
          routes.push_back(Route::HelpIntoRocking);
          runs = Runs::Rocking;
        } else if (beneathVerdict(call, next)) {
          routes.push_back(Route::HelpIntoVerdict);
          runs = Runs::Verdict;
        } else {
          routes.push_back(Route::HelpInterrupted);
          runs = Runs::TitlePass;
        }
        break;
    }
  }
  if (runs != Runs::TitlePass) return std::nullopt;
  return routes;
}

}  // namespace compaction
