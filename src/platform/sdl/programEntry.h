#pragma once
// Included by the one file that defines main. On Windows, SDL's WinMain starts the program and
// calls main, which SDL_main.h renames SDL_main for it; elsewhere it changes nothing.

#include <SDL_main.h>
