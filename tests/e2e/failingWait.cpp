// Loaded into the game with LD_PRELOAD by the end-to-end test: SDL_WaitEventTimeout as SDL's own
// until the file named by FAILING_WAIT_FILE exists, and from then on failing at once, as it does
// when SDL's event queue is gone. The real wait is made in slices, so that a wait already under
// way fails too once the file appears; a wait never ends before its timeout but by an event.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int sliceMs = 20;

bool failing() {
  static const char* const file = std::getenv("FAILING_WAIT_FILE");
  return file && access(file, F_OK) == 0;
}
}  // namespace

extern "C" int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
  using Wait = int (*)(SDL_Event*, int);
  static const Wait sdlWait = reinterpret_cast<Wait>(dlsym(RTLD_NEXT, "SDL_WaitEventTimeout"));
  while (true) {
    if (failing()) {
      SDL_SetError("the event queue is gone");
      return 0;
    }
    const int slice = timeout < 0 ? sliceMs : std::min(timeout, sliceMs);
    if (sdlWait(event, slice)) return 1;
    if (timeout >= 0 && (timeout -= slice) <= 0) return 0;
  }
}
