#include "platform/web/browser/browserBackend.h"

#include <emscripten/emscripten.h>

#include "platform/web/browser/pageCalls.h"
#include "display/display.h"

std::uint64_t BrowserBackend::nowUs() { return static_cast<std::uint64_t>(emscripten_get_now() * 1000.0); }

void BrowserBackend::present(Display& display) {
  const PixelRect changed = image_.update(display.framebuffer(), display.takeChangedRect());
  if (!changed.empty()) pageShowRect(image_.rgba(), changed);
}
