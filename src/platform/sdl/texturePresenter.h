#pragma once
// Frames through an SDL renderer: the palette into a 640x350 streaming texture, a nearest-neighbour
// enlargement by whole numbers into a render target, then a linear scaling of that into the
// centred 4:3 viewport, black around it. Sizes are output pixels (HiDPI).

#include <SDL.h>

#include "platform/sdl/framePresenter.h"
#include "platform/frame/viewport.h"

class TexturePresenter final : public FramePresenter {
 public:
  // Takes ownership of the renderer.
  explicit TexturePresenter(SDL_Renderer* renderer);
  ~TexturePresenter() override;
  TexturePresenter(const TexturePresenter&) = delete;
  TexturePresenter& operator=(const TexturePresenter&) = delete;

  // False when the textures could not be made (SDL_GetError tells why).
  bool ready() const { return frame_ != nullptr; }
  // Uploads what changed, then draws the whole frame: the renderer keeps no frame between presents.
  void show(const Framebuffer& pixels, PixelRect changed, Redraw redraw) override;
  const char* name() const override;

 private:
  // Puts the screen rectangle `area` of the framebuffer into the frame texture.
  void upload(const Framebuffer& pixels, PixelRect area);
  // Recomputes the viewport from the output size and remakes the enlargement target when its
  // scale changed.
  void fitToOutput();

  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;     // 640x350, nearest
  SDL_Texture* enlarged_ = nullptr;  // 640*scaleX x 350*scaleY, linear
  Viewport viewport_{};
  int enlargedScaleX_ = 0;
  int enlargedScaleY_ = 0;
  int maxTextureSidePx_ = 4096;
  SDL_RendererInfo info_{};
};
