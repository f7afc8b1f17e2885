#pragma once
// Reads an X window's icon (_NET_WM_ICON) and compares it with the game's compiled-in one. Kept
// in its own file for the same reason as x11Close.h. Gives 0 when the window carries exactly that
// icon, 1 when it carries another one (saying how it differs on stderr), 2 when it has none.
int compareWindowIcon(const char* windowId);
