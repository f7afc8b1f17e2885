#pragma once

// Makes X protocol errors harmless instead of fatal, for the whole run: Xlib's default handler
// ends the program with exit code 1. SDL sends its wake-up event to the window on a second X
// connection, so when the window closes the server can see that event after the window is gone
// and answer with an error that Xlib reads while SDL quits. Does nothing where there is no X11.
void ignoreX11Errors();
