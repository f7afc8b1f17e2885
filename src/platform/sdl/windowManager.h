#pragma once
// What the windowing system does with the game's window beyond drawing it. Full screen is the
// window manager's to grant: SDL asks for it and takes the screen's size for the window at once,
// whether or not anybody answers. With no window manager, or one that refuses, the window keeps
// its own size and the picture would be drawn for the screen inside it, its right side and key
// bar cut off. So the game asks only where a window manager can answer, and cancels where the
// window's size has not changed soon after.

#include <SDL.h>

// Whether asking for full screen can be answered: on X11, a window manager runs that announces
// full-screen windows (_NET_WM_STATE_FULLSCREEN among the hints it supports); elsewhere the
// compositor answers.
bool fullScreenCanBeGranted(SDL_Window* window);

// Asks for full screen (SDL_WINDOW_FULLSCREEN_DESKTOP) and waits up to `limitMs` for the window
// manager to answer by changing the window's size. Where it has not, full screen is cancelled and
// SDL's size of the window put back to the one it really has, so that the window's surface and
// the picture fit it; false then. At once true where SDL's size is the only one known.
bool enterFullScreen(SDL_Window* window, int limitMs);
