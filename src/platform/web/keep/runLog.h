#pragma once
// What the page keeps of its run so that a reload comes back to it exactly. Not the screen or the
// state: the engine's pending calls are suspended routines, which cannot be written down. What
// produced them can: the random draws the run took, and the runs of the engine with the keys
// delivered before each (runKeeper.h runs them again on a fresh program).
//
// Time enters a run only through the pause the program waits on. A run that comes at the pause's
// deadline or later finds all its counts due, however late it is, and so does the same; one
// with no key before it (the timer's) is only counted. Every other run is a step: how many
// counts of the pause were still to come (0 when none were, or when the program waited for a
// key), and the keys delivered since the run before.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard/keyPress.h"

struct RunStep {
  std::uint32_t onTimeRunsBefore = 0;  // runs on time with no key, since the step before
  std::uint32_t countsShort = 0;
  std::vector<KeyPress> keys;
  // The code of a shared game stored, with the keys, as the game before the current one (when
  // the page opened a shared game); "" for none.
  std::string shared;
  // In a shortened log (runCompaction.h): the program's data, set once the runs on time before
  // this step are run (programState.h); "" for none. A step that settles runs nothing: it has no
  // keys, no counts short and no shared game.
  std::string settled;
  bool operator==(const RunStep&) const = default;
};

struct RunLog {
  std::vector<float> draws;
  std::vector<RunStep> steps;
  std::uint32_t onTimeRunsAfter = 0;  // since the last step
  bool operator==(const RunLog&) const = default;
};

// The first word of every log this page writes; the version follows it.
inline constexpr std::string_view runLogMark = "twelveballs-run";
inline constexpr int runLogVersion = 2;
// The oldest version this one reads: version 1 had no settled data.
inline constexpr int oldestRunLogVersion = 1;

// The log as one line of printable ASCII: the mark and version, the draws (each float's bits in
// hex), the steps, the runs after them, and a checksum of all that. A shared game's code must be
// one that the page took (its characters are letters, digits and dots), settled data one that
// writeProgramState wrote.
std::string writeRunLog(const RunLog& log);

enum class RunLogProblem { OtherVersion, Damaged };
struct RunLogReading {
  std::optional<RunLog> log;
  RunLogProblem problem = RunLogProblem::Damaged;  // when there is no log
};
// Reads what writeRunLog wrote. Anything else, cut short or changed, is Damaged; a log with the
// mark but another version is OtherVersion.
RunLogReading readRunLog(std::string_view text);
