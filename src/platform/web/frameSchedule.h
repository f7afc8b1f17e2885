#pragma once
// When the page runs the engine again, as a pure function of what the engine blocked on: the
// page never blocks, it runs the engine on an animation frame when a key came (the key callback
// asks for the frame) or when the next count of a pause falls due (a timer asks for it).

#include <cstdint>
#include <optional>

#include "engine/engine.h"

// The delay of the timer that asks for the next frame, in whole milliseconds rounded up so that
// the frame never comes before the count is due (0 when it is already due). None when only a key
// can move the program on, or when it has ended.
std::optional<int> timerDelayMs(const Engine::Blocked& blocked, std::uint64_t nowUs);
