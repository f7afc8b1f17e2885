#include "x11Manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <map>

namespace {

struct Geometry {
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
};

Geometry geometryOf(Display* display, Window window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  return Geometry{attributes.x, attributes.y, static_cast<unsigned>(attributes.width),
                  static_cast<unsigned>(attributes.height)};
}

}  // namespace

int runWindowManager(FullScreenAnswer answer) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  const Window root = DefaultRootWindow(display);
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);

  const Window checkWindow = XCreateSimpleWindow(display, root, -10, -10, 1, 1, 0, 0, 0);
  for (const Window window : {root, checkWindow}) {
    XChangeProperty(display, window, check, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&checkWindow), 1);
  }
  const Atom hints[] = {state, fullScreen};
  XChangeProperty(display, root, supported, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(hints), 2);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  std::printf("window manager running\n");
  std::fflush(stdout);

  std::map<Window, Geometry> windowed;  // the place of each full-screen window before it
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != ClientMessage || event.xclient.message_type != state || answer == FullScreenAnswer::Refuse) continue;
    const long action = event.xclient.data.l[0];  // 0 remove, 1 add, 2 toggle
    if (static_cast<Atom>(event.xclient.data.l[1]) != fullScreen && static_cast<Atom>(event.xclient.data.l[2]) != fullScreen) continue;
    const Window window = event.xclient.window;
    const bool isFull = windowed.count(window) != 0;
    const bool becomeFull = action == 1 || (action == 2 && !isFull);
    if (becomeFull && !isFull) {
      windowed[window] = geometryOf(display, window);
      XMoveResizeWindow(display, window, 0, 0, DisplayWidth(display, 0), DisplayHeight(display, 0));
      XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&fullScreen), 1);
    } else if (!becomeFull && isFull) {
      const Geometry before = windowed[window];
      windowed.erase(window);
      XMoveResizeWindow(display, window, before.x, before.y, before.width, before.height);
      XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace, nullptr, 0);
    }
    XSync(display, False);
  }
}
