#include "platform/sdl/windowIcon.h"

#include <SDL.h>

void showWindowIcon(SDL_Window* window) {
  // SDL only reads the pixels, and copies them before the surface goes.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(windowIconArgb.data()), windowIconSidePx, windowIconSidePx, 32,
      windowIconSidePx * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}
