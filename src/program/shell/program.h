#pragma once
// The whole program: one display, one game state, one engine and the steps that routines take.
// app/main.cpp makes one and runs it on the window backend; tests make one on the headless backend.

#include "engine/engine.h"
#include "engine/steps.h"
#include "state/gameState.h"
#include "display/display.h"
#include "program/review/savedScreen.h"

struct Program;
// The steps of the program's routines: calls and key bindings take routines of the program only.
using Steps = StepsOf<Program>;

struct Program {
  Display display;
  GameState state;
  // The screens the help screens pending saved (made before the engine, whose routines list them).
  SavedScreens savedScreens;
  EngineOf<Program> engine{*this, display.keyboard()};
  Steps ops{engine, display};

  // Makes start-up the running routine (nothing runs until the engine does).
  void boot();
};
