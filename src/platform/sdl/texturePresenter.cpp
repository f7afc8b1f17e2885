/*
 * Keeps the screen in a streaming texture and draws it through the renderer on every show().
 * Changed pixels are uploaded first, then the viewport is fitted to the current output size, then
 * the frame is copied to the window, by way of the enlarged texture when the viewport is not a
 * whole multiple of the screen. The frame texture persists between calls, which is why uploading
 * the changes is enough.
 */
#include "platform/sdl/texturePresenter.h"

#include <algorithm>

#include "platform/frame/palette.h"

TexturePresenter::TexturePresenter(SDL_Renderer* renderer) : renderer_(renderer) {
  if (SDL_GetRendererInfo(renderer_, &info_) == 0 && info_.max_texture_width > 0 &&
      info_.max_texture_height > 0) {
    maxTextureSidePx_ = std::min(info_.max_texture_width, info_.max_texture_height);
  }
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                             screenWidthPx, screenHeightPx);
  if (frame_) SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
}

TexturePresenter::~TexturePresenter() {
  // Destroying a renderer also frees its textures, so they must go first or their pointers would
  // dangle.
  if (enlarged_) SDL_DestroyTexture(enlarged_);
  if (frame_) SDL_DestroyTexture(frame_);
  SDL_DestroyRenderer(renderer_);
}

const char* TexturePresenter::name() const { return info_.name ? info_.name : "renderer"; }

void TexturePresenter::upload(const Framebuffer& pixels, PixelRect area) {
  if (area.empty()) return;
  const SDL_Rect rect{area.xPx, area.yPx, area.widthPx, area.heightPx};
  void* texels = nullptr;
  int pitchBytes = 0;
  if (SDL_LockTexture(frame_, &rect, &texels, &pitchBytes) != 0) return;
  for (int y = 0; y < area.heightPx; ++y) {
    // The locked pointer already starts at the area's corner, so rows count from 0 here; the pitch
    // is in bytes and may exceed the area's width.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(texels) +
                                                 static_cast<std::ptrdiff_t>(y) * pitchBytes);
    indicesToPixels(pixels.data() + static_cast<std::size_t>(area.yPx + y) * screenWidthPx + static_cast<std::size_t>(area.xPx),
                    static_cast<std::size_t>(area.widthPx), row, PixelLayout::Argb);
  }
  SDL_UnlockTexture(frame_);
}

void TexturePresenter::fitToOutput() {
  int widthPx = 0;
  int heightPx = 0;
  if (SDL_GetRendererOutputSize(renderer_, &widthPx, &heightPx) != 0) return;
  viewport_ = fitViewport(widthPx, heightPx, maxTextureSidePx_);
  // A resize that keeps both scales keeps the texture. A texture that could not be made is tried
  // again at the next frame.
  if (viewport_.scaleX == enlargedScaleX_ && viewport_.scaleY == enlargedScaleY_ && enlarged_) {
    return;
  }
  if (enlarged_) SDL_DestroyTexture(enlarged_);
  enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                screenWidthPx * viewport_.scaleX, screenHeightPx * viewport_.scaleY);
  if (enlarged_) SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
  enlargedScaleX_ = viewport_.scaleX;
  enlargedScaleY_ = viewport_.scaleY;
}

void TexturePresenter::show(const Framebuffer& pixels, PixelRect changed, Redraw redraw) {
  upload(pixels, redraw == Redraw::All ? wholeScreen : changed);
  fitToOutput();
  const PixelRect& area = viewport_.area;
  const SDL_Rect target{area.xPx, area.yPx, area.widthPx, area.heightPx};
  // With scales 2 and 3, an area of 1280x1050 is exact and nearest sampling gives equal blocks;
  // 1280x960 is not, and needs the linear step to even out the rows.
  const bool exact = area.widthPx == screenWidthPx * viewport_.scaleX &&
                     area.heightPx == screenHeightPx * viewport_.scaleY;
  SDL_Texture* source = frame_;
  // If the enlargement is missing or cannot be a target, the frame texture is stretched directly:
  // less even, but still a picture.
  if (!exact && enlarged_ && SDL_SetRenderTarget(renderer_, enlarged_) == 0) {
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    // Back to the window, or the clear and the final copy would land in the enlarged texture.
    SDL_SetRenderTarget(renderer_, nullptr);
    source = enlarged_;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, source, nullptr, &target);
  SDL_RenderPresent(renderer_);
}
