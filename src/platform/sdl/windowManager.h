#pragma once
// What the windowing system does with the game's window beyond drawing it. Full screen is the
// window manager's to grant: SDL asks for it and takes the screen's size for the window at once,
// whether or not anybody answers. With no window manager, or one that refuses, the window keeps
// its own size and the picture would be drawn for the screen inside it, its right side and key
// bar cut off. So the game asks only where a window manager can answer, and cancels where the
// window has not taken the screen's size soon after.

#include <SDL.h>

// Whether asking for full screen can be answered: on X11, a window manager runs that announces
// full-screen windows (_NET_WM_STATE_FULLSCREEN among the hints it supports); elsewhere the
// compositor answers.
bool fullScreenCanBeGranted(SDL_Window* window);

// Waits up to `limitMs` for the window to have, for the windowing system, the size that SDL gives
// it. False when it has not taken it by then; at once true where SDL's size is the only one known.
bool windowTakesItsSize(SDL_Window* window, int limitMs);

// Makes SDL's size of the window the one it really has (after a refused full screen), so that the
// window's surface and the picture fit it.
void keepToRealSize(SDL_Window* window);
