#pragma once
// The window's icon: the picture of the installed icons (ball A of the start-up screen's ball
// row, made by tools/ballIcon), compiled in so that no file is read.

#include <array>
#include <cstdint>

struct SDL_Window;

inline constexpr int windowIconSidePx = 64;

// The icon's pixels, row by row, as 0xAARRGGBB with straight alpha (windowIconPixels.cpp,
// generated).
extern const std::array<std::uint32_t, windowIconSidePx * windowIconSidePx> windowIconArgb;

// Gives `window` this icon; the window system keeps its own copy. Does nothing if SDL cannot.
void showWindowIcon(SDL_Window* window);
