#pragma once
// What the windowing system does with the game's window beyond drawing it. Full screen is the
// window manager's to grant: SDL asks for it and, with no window manager to answer, believes it
// granted anyway, taking the screen's size for a window that has kept its own (the picture would
// be drawn for the screen inside the unchanged window, its right side and key bar cut off).

#include <SDL.h>

// Whether asking for full screen can be answered: on X11, a window manager runs that announces
// full-screen windows (_NET_WM_STATE_FULLSCREEN among the hints it supports); elsewhere the
// compositor answers.
bool fullScreenCanBeGranted(SDL_Window* window);
