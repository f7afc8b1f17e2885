#pragma once
// The least of a window manager that the game's full screen needs, for the end-to-end test: it
// announces full-screen windows as EWMH has it (_NET_SUPPORTING_WM_CHECK, _NET_SUPPORTED) and
// answers a window's _NET_WM_STATE requests for _NET_WM_STATE_FULLSCREEN: granting them (the
// window moved and resized to cover the screen, and back to where it was) or, refusing, leaving
// them unanswered. It manages nothing else (no frames, no focus). Runs until killed.
// Kept in its own file: Xlib's names clash with the game's.

enum class FullScreenAnswer { Grant, Refuse };

int runWindowManager(FullScreenAnswer answer);
