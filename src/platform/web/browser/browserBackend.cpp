#include "platform/web/browser/browserBackend.h"

#include <emscripten/emscripten.h>

#include "display/screen.h"
#include "platform/web/browser/pageBridge.h"

std::uint64_t BrowserBackend::nowUs() { return static_cast<std::uint64_t>(emscripten_get_now() * 1000.0); }

void BrowserBackend::present(Screen& screen) {
  const PixelRect changed = image_.update(screen.framebuffer(), screen.takeChangedRect());
  if (!changed.empty()) pageShowRect(image_.rgba(), changed);
}
