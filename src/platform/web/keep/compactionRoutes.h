#pragma once
// What each call pending in a kept run is, and which route of keys makes it again from a fresh
// pass of the title loop (runCompaction.h tells the whole mechanism; runCompaction.cpp drives the
// routes).

#include <optional>
#include <vector>

#include "program/shell/program.h"

namespace compaction {

using View = Engine::RoutineView;

constexpr int verdictKey = 8;
constexpr int helpKey = 5;

// How each pending call is made again, the oldest first: from a pass of the title loop, the
// interruption of that pass; F1 on it sets the scale rocking, whose picture calls the pause
// between poses; that pause may be interrupted in turn, by F1 again setting the scale rocking
// anew, or by F2 and a weighing, whose key wait is interrupted in turn: by F1 setting the scale
// rocking again, by F2 starting another key wait (the weighing already taken), or by a command
// key whose handler F9 drops. Each route but one that a call over it follows ends with F9, which
// starts the fresh pass the next call is made from.
enum class Route {
  BaseIntoRocking,
  BaseIntoKeyWait,
  BaseIntoVerdict,
  BaseIntoHelp,
  TitleInterrupted,
  TitleIntoRocking,
  Rocking,
  RockingIntoClearing,
  RockingIntoWeighing,
  ClearingInterrupted,
  ClearingIntoRocking,
  KeyWaitInterrupted,
  KeyWaitIntoRocking,
  KeyWaitIntoKeyWait,
  TitleIntoVerdict,
  ClearingIntoVerdict,
  KeyWaitIntoVerdict,
  VerdictInterrupted,
  VerdictIntoRocking,
  TitleIntoHelp,
  ClearingIntoHelp,
  KeyWaitIntoHelp,
  VerdictIntoHelp,
  HelpInterrupted,
  HelpIntoRocking,
  HelpIntoVerdict,
  HelpIntoHelp
};

// The running routine is a pass of the title loop in a letter's pause.
bool runningTitlePass(const View& view);
// The routes whose F8 starts a verdict that stays pending.
bool intoVerdict(Route route);
// The routes whose F5 starts a help screen that stays pending: its data and screen are set first.
bool intoHelp(Route route);
// The routes whose last key is F9, which starts a new game.
bool endsWithNewGame(Route route);
// The routes that stand in for what the full stack dropped beneath the oldest call.
bool isBase(Route route);

// The route of each pending call, the oldest first (after a base route where the full stack
// dropped what lay beneath the oldest); none where a call is of a kind no route makes again.
// Where the stack of pending calls, full, dropped the pass beneath the oldest picture, the routes
// begin with a pass interrupted by F1 at once (BaseIntoRocking, before the routes of the calls):
// built with the stack's own room, the last call's route drops it again as the live stack did.
// Where it dropped the pass and the picture beneath the oldest key wait, a pass interrupted by F2
// at once, with no weighing armed, goes straight into a key wait over that one call
// (BaseIntoKeyWait), dropped the same way; beneath the oldest verdict, a pass interrupted by F8 at
// once (BaseIntoVerdict); beneath the oldest help page, a pass interrupted by F5 at once, the
// data and screen of its moment set first (BaseIntoHelp).
std::optional<std::vector<Route>> routesOf(const std::vector<View>& calls);

}  // namespace compaction
