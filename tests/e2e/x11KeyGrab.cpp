/*
 * Grabs Insert on the root window, says so on stdout, then reports each press and hands the
 * keyboard back, in a loop that never returns.
 */
#include "x11KeyGrab.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdio>

int grabInsertAsAScreenReader() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  const Window root = DefaultRootWindow(display);
  XGrabKey(display, XKeysymToKeycode(display, XK_Insert), AnyModifier, root, True, GrabModeAsync, GrabModeAsync);
  // Waits until the server has handled the grab, so that "grabbing" is not printed too early.
  XSync(display, False);
  std::printf("grabbing\n");
  std::fflush(stdout);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != KeyPress) continue;
    std::printf("took Insert\n");
    std::fflush(stdout);
    XUngrabKeyboard(display, CurrentTime);
    XFlush(display);
  }
}
