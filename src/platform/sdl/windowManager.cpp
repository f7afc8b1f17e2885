#include "platform/sdl/windowManager.h"

#include <SDL_syswm.h>

#if defined(TWELVEBALLS_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

namespace {

struct X11Window {
  ::Display* display = nullptr;
  Window window = 0;
};

// The X11 display and window of `window`; a null display where SDL does not draw through X11.
X11Window x11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return {};
  return X11Window{info.info.x11.display, info.info.x11.window};
}

// The values of a property of 32-bit items (windows, atoms) of `window`; none when it is not set
// or the window is gone (its BadWindow error is ignored, see x11Errors.h).
std::vector<unsigned long> propertyValues(::Display* display, Window window, const char* name, Atom type) {
  const Atom property = XInternAtom(display, name, True);
  if (property == None) return {};
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format,
                                        &count, &remaining, &data);
  std::vector<unsigned long> values;
  if (status == Success && actualType == type && format == 32 && data) {
    const auto* items = reinterpret_cast<const unsigned long*>(data);  // Xlib hands 32-bit items as longs
    values.assign(items, items + count);
  }
  if (data) XFree(data);
  return values;
}

// The window manager's check window, as EWMH names it on the root window and on itself; 0 when
// no window manager that follows EWMH runs (a stale name left by one that has gone included).
Window windowManagerCheck(::Display* display, Window root) {
  const auto named = propertyValues(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  if (named.size() != 1) return 0;
  const auto itself = propertyValues(display, named[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  return itself.size() == 1 && itself[0] == named[0] ? named[0] : 0;
}

// The window's size as the X server has it, after every request sent so far.
bool serverSize(const X11Window& x11, int& widthPx, int& heightPx) {
  XSync(x11.display, False);
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(x11.display, x11.window, &attributes) == 0) return false;
  widthPx = attributes.width;
  heightPx = attributes.height;
  return true;
}

}  // namespace

bool fullScreenCanBeGranted(SDL_Window* window) {
  const X11Window x11 = x11WindowOf(window);
  if (!x11.display) return true;
  const Window root = DefaultRootWindow(x11.display);
  if (windowManagerCheck(x11.display, root) == 0) return false;
  const Atom fullScreen = XInternAtom(x11.display, "_NET_WM_STATE_FULLSCREEN", True);
  for (const unsigned long atom : propertyValues(x11.display, root, "_NET_SUPPORTED", XA_ATOM)) {
    if (atom == fullScreen) return true;
  }
  return false;
}

bool enterFullScreen(SDL_Window* window, int limitMs) {
  const X11Window x11 = x11WindowOf(window);
  int widthPx = 0, heightPx = 0;
  if (!x11.display || !serverSize(x11, widthPx, heightPx)) {
    return SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
  }
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  int fullWidthPx = 0, fullHeightPx = 0;
  SDL_GetWindowSize(window, &fullWidthPx, &fullHeightPx);
  // Any change of size is the answer, even to another than SDL expects: SDL then takes the
  // window's real size from the event that tells it.
  const Uint64 endMs = SDL_GetTicks64() + static_cast<Uint64>(limitMs);
  for (;;) {
    int nowWidthPx = 0, nowHeightPx = 0;
    if (!serverSize(x11, nowWidthPx, nowHeightPx)) return true;  // gone: nothing to fit
    if (nowWidthPx != widthPx || nowHeightPx != heightPx) return true;
    if (nowWidthPx == fullWidthPx && nowHeightPx == fullHeightPx) return true;  // it had that size already
    if (SDL_GetTicks64() >= endMs) break;
    SDL_Delay(10);
  }
  SDL_SetWindowFullscreen(window, 0);
  SDL_SetWindowSize(window, widthPx, heightPx);
  return false;
}
#else
bool fullScreenCanBeGranted(SDL_Window*) { return true; }

bool enterFullScreen(SDL_Window* window, int) {
  return SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}
#endif
