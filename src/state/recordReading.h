#pragma once
// The one reading of a game's record in GameState, as the review shows it: how many weighings
// the record holds, the mark of each, its pans' entries in upper case and how many of them
// count. The review, the help page's method, the share code's adapter and the narrator read a
// game through these; the weighing's outcome writes the marks named here.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/tiltRule.h"
#include "state/gameState.h"

// What the outcome of a weighing writes into its mark cells: the left one when the left side
// went down, else the right one.
inline constexpr std::string_view leftDownMark = " \\/";
inline constexpr std::string_view rightDownMark = "\\/";
inline constexpr std::string_view levelMark = "--";

// What a weighing's mark cells record: None while its outcome was not reached, Unreadable when
// they hold anything the outcome does not write (two marks, or other text).
enum class RecordedMark { None, LeftDown, RightDown, Level, Unreadable };
RecordedMark recordedMark(const GameState& state, int game, int weighing);
// The outcome the marks record; none for None and Unreadable.
std::optional<ScaleOutcome> recordedOutcome(const GameState& state, int game, int weighing);

// The weighings that the record of `game` holds are 1 to this: those started, but not the
// eighth start that goes to solving.
int recordedWeighings(const GameState& state, int game);

// Either pan's logged entries (leftLogOf or rightLogOf).
using PanLogReader = const std::string& (*)(const GameState& s, float game, float slot, float weighing);
// The entries of one pan of a weighing as the review writes them, positions 1 to the count shown
// (lettersShown), empty entries included.
std::vector<std::string> entriesShown(const GameState& state, PanLogReader logOf, int game, int weighing);

// A mark cell as the review writes it: its last two characters (" \/" shows as "\/").
std::string markShown(const std::string& mark);
// A logged pan entry as the review writes it: letters in upper case, everything else as typed.
std::string entryShown(const std::string& entry);
// How many entries each pan of a logged weighing shows: the logged count when it is one a
// completed entry can have (1 to 6), else none (a broken-off entry that kept a refused count).
int lettersShown(int loggedCount);
