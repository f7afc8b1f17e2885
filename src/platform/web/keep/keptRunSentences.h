#pragma once
// What the page says about the run it keeps: that a kept run came back, and, when none could,
// why (one sentence beside the screen).

#include <string>
#include <string_view>

#include "state/gameState.h"

// "Back to game #3, weighing 2." ("Back to game #3." before its first weighing).
std::string backToRunSentence(const GameState& state);

inline constexpr std::string_view storageRefusedSentence =
    "This browser keeps nothing for this page, so a reload will start a new run.";
inline constexpr std::string_view storageFullSentence =
    "This browser's storage for this page is full, so this run is not kept.";
inline constexpr std::string_view keptRunDamagedSentence =
    "What this browser kept of the last run could not be read, so a new run has started.";
inline constexpr std::string_view keptRunOtherVersionSentence =
    "The last run was kept by another version of the game, so a new run has started.";
