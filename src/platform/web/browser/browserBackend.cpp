#include "platform/web/browser/browserBackend.h"

#include <emscripten/emscripten.h>

#include "platform/web/browser/pageCalls.h"

std::uint64_t BrowserBackend::nowUs() { return static_cast<std::uint64_t>(emscripten_get_now() * 1000.0); }

void BrowserBackend::present(Display& display) {
  if (!display.takeChanged()) return;
  const PixelRect changed = image_.update(display.framebuffer());
  if (changed.widthPx > 0) pageShowRect(image_.rgba().data(), changed);
}
