/*
 * Picks the destruction of one window out of the windowing system's events. The same test serves
 * twice: in the event filter, to decide what enters SDL's queue, and for the caller that later
 * takes the event out.
 */
#include "platform/sdl/windowDestroyed.h"

#include <SDL_syswm.h>

namespace {
int SDLCALL keepOnlyWindowDestroyed(void* window, SDL_Event* event) {
  return event->type != SDL_SYSWMEVENT || tellsWindowDestroyed(*event, static_cast<SDL_Window*>(window));
}
}  // namespace

void watchForWindowDestroyed(SDL_Window* window) {
  // The filter goes in before the events are enabled, so none arrive unfiltered; stopping reverses
  // the order. It holds the bare window pointer.
  SDL_SetEventFilter(keepOnlyWindowDestroyed, window);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void stopWatchingForWindowDestroyed() {
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  SDL_SetEventFilter(nullptr, nullptr);
}

bool tellsWindowDestroyed(const SDL_Event& event, SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x11Event = event.syswm.msg->msg.x11.event;
  if (x11Event.type != DestroyNotify) return false;
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo needs the version filled in beforehand, or it fails.
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 &&
         info.info.x11.window == x11Event.xdestroywindow.window;
#else
  (void)event;
  (void)window;
  return false;
#endif
}
