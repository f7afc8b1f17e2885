#pragma once
// Noticing that another program destroyed the game's window (a window manager, `xdotool
// windowclose`, a crashed compositor's clean-up). SDL has no event of its own for that: the window
// simply stops existing and no event ever comes again. So the windowing system's own events are
// passed on as SDL_SYSWMEVENT, and the X11 DestroyNotify of the window is looked for among them.
// Where SDL has no X11 driver both functions do nothing.

#include <SDL.h>

// Makes SDL pass on the windowing system's events (SDL_SYSWMEVENT). Call after SDL_Init.
void passOnWindowSystemEvents();

// Whether `event` tells that `window` has been destroyed.
bool tellsWindowDestroyed(const SDL_Event& event, SDL_Window* window);
