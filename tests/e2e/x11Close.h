#pragma once
// Asks an X window to close (WM_DELETE_WINDOW), as a window manager's close button does. Kept in
// its own file: Xlib's names (Display, KeyPress) clash with the game's. Gives 0 when sent.
int askToClose(const char* windowId);
