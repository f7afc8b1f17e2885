#pragma once
// Frames drawn on the CPU straight into the window's surface (X11 shared memory on Linux), with the
// sharp scaling of SharpScaler. Only what changed since the last frame is drawn and sent to the
// window, so the title loop's letter costs a few hundred pixels, not the whole window.

#include <SDL.h>

#include "platform/sdl/framePresenter.h"
#include "platform/frame/sharpScaler.h"

class SurfacePresenter final : public FramePresenter {
 public:
  // The window must have no SDL renderer.
  explicit SurfacePresenter(SDL_Window* window);
  ~SurfacePresenter() override;
  SurfacePresenter(const SurfacePresenter&) = delete;
  SurfacePresenter& operator=(const SurfacePresenter&) = delete;

  void show(const Framebuffer& pixels, PixelRect changed, Redraw redraw) override;
  const char* name() const override { return "window surface"; }

 private:
  // Where the scaler draws: the window surface itself when it is 32-bit RGB, else a staging
  // surface that is blitted (converted) onto it.
  SDL_Surface* target(SDL_Surface* window);

  SDL_Window* window_ = nullptr;
  SharpScaler scaler_;
  int surfaceWidthPx_ = -1;
  int surfaceHeightPx_ = -1;
  SDL_Surface* staging_ = nullptr;
};
