#pragma once
// Noticing that another program destroyed the game's window (a window manager, `xdotool
// windowclose`, a crashed compositor's clean-up). SDL has no event of its own for that: the window
// simply stops existing and no event ever comes again. So SDL is made to pass on the windowing
// system's own events (SDL_SYSWMEVENT), and a filter lets through only the X11 DestroyNotify of
// the window: every other one is dropped before it reaches SDL's queue, where a burst of them
// (thousands when another program changes the keyboard mapping for every character it types)
// would wait and leave SDL holding the memory of the longest queue ever seen.
// Where SDL has no X11 driver nothing is let through.

#include <SDL.h>

// Starts passing on the destruction of `window` as an SDL_SYSWMEVENT. Call after SDL_Init, and
// stopWatchingForWindowDestroyed() before the window goes.
void watchForWindowDestroyed(SDL_Window* window);
void stopWatchingForWindowDestroyed();

// Whether `event` tells that `window` has been destroyed.
bool tellsWindowDestroyed(const SDL_Event& event, SDL_Window* window);
