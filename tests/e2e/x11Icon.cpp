#include "x11Icon.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

#include "platform/sdl/windowIcon.h"

namespace {

// The values of the property: width, height, then the pixels as 0xAARRGGBB, each in a long.
int compare(const unsigned long* values, unsigned long count) {
  const unsigned long side = windowIconSidePx;
  if (count < 2 || values[0] != side || values[1] != side || count != 2 + side * side) {
    std::fprintf(stderr, "windowTool: the icon is not %lux%lu (%lu values)\n", side, side, count);
    return 1;
  }
  unsigned long differing = 0;
  for (unsigned long i = 0; i < side * side; ++i) {
    if ((values[2 + i] & 0xFFFFFFFFul) != windowIconArgb[i]) ++differing;
  }
  if (differing != 0) std::fprintf(stderr, "windowTool: %lu icon pixels differ\n", differing);
  return differing == 0 ? 0 : 1;
}

}  // namespace

int compareWindowIcon(const char* windowId) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  const Window window = std::strtoul(windowId, nullptr, 0);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
  int result = 2;
  if (XGetWindowProperty(display, window, icon, 0, 1L << 20, False, XA_CARDINAL, &type, &format, &count,
                         &remaining, &data) == Success &&
      data && format == 32) {
    // Xlib hands 32-bit properties over as longs.
    result = compare(reinterpret_cast<const unsigned long*>(data), count);
  }
  if (data) XFree(data);
  XCloseDisplay(display);
  return result;
}
