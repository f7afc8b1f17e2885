#pragma once
// The few calls from the game into the page's script (page/page.js), which owns the canvases and
// the page around them.

#include <cstdint>

#include "platform/frame/viewport.h"

// Puts `rgba` (four bytes a pixel, row by row) on the screen canvas at the rectangle, and shows
// it on the visible canvas.
void pageShowRect(const std::uint8_t* rgba, PixelRect rect);
// Full screen on or off (Alt+Enter).
void pageToggleFullScreen();
// The program has ended: the page says so and offers to start again.
void pageShowEnded();
// A new program has started: the canvas is shown again, cleared to black, and has the focus.
void pageShowStarted();
