/*
 * Draws the changed part of a frame into the window's surface, directly or through the staging
 * surface, then sends that rectangle to the window. show() compares the surface size with the last
 * one seen; a difference, certain on the first call because the members start at -1, configures
 * the scaler before it renders and forces a full redraw.
 */
#include "platform/sdl/surfacePresenter.h"

SurfacePresenter::SurfacePresenter(SDL_Window* window) : window_(window) {}

SurfacePresenter::~SurfacePresenter() {
  if (staging_) SDL_FreeSurface(staging_);
}

SDL_Surface* SurfacePresenter::target(SDL_Surface* window) {
  const Uint32 format = window->format->format;
  if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) return window;
  if (!staging_ || staging_->w != window->w || staging_->h != window->h) {
    if (staging_) SDL_FreeSurface(staging_);
    staging_ = SDL_CreateRGBSurfaceWithFormat(0, window->w, window->h, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
  }
  return staging_;
}

void SurfacePresenter::show(const Framebuffer& pixels, PixelRect changed, Redraw redraw) {
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (!window) return;
  if (window->w != surfaceWidthPx_ || window->h != surfaceHeightPx_) {
    surfaceWidthPx_ = window->w;
    surfaceHeightPx_ = window->h;
    scaler_.configure(fitViewport(window->w, window->h, 1 << 14));
    redraw = Redraw::All;
  }
  SDL_Surface* surface = target(window);
  if (!surface) return;

  if (redraw == Redraw::All) changed = wholeScreen;
  if (changed.empty()) return;

  // The scaler writes only inside the viewport, so the bars around it are blackened here.
  if (redraw == Redraw::All) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  // SDL gives the pitch in bytes; the scaler counts 32-bit pixels.
  const PixelRect drawn = scaler_.render(pixels, changed, static_cast<std::uint32_t*>(surface->pixels),
                                         surface->pitch / 4);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);

  SDL_Rect rect{drawn.xPx, drawn.yPx, drawn.widthPx, drawn.heightPx};
  // The bars were repainted too, so the whole window has to be sent, not just the picture.
  if (redraw == Redraw::All) rect = SDL_Rect{0, 0, window->w, window->h};
  if (surface != window) SDL_BlitSurface(surface, &rect, window, &rect);
  if (rect.w > 0 && rect.h > 0) SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}
