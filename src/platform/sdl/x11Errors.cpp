#include "platform/sdl/x11Errors.h"

#ifdef TWELVEBALLS_HAVE_X11
#include <X11/Xlib.h>

namespace {
int ignoreError(::Display*, XErrorEvent*) { return 0; }
}  // namespace

void ignoreX11Errors() { XSetErrorHandler(ignoreError); }
#else
void ignoreX11Errors() {}
#endif
