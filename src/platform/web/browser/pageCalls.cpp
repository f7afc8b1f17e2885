#include "platform/web/browser/pageCalls.h"

#include <emscripten/emscripten.h>

// gamePage is defined by page.js, which is put ahead of the generated script.
EM_JS(void, showRectOnPage, (const std::uint8_t* rgba, int x, int y, int width, int height), {
  gamePage.showRect(HEAPU8.subarray(rgba, rgba + width * height * 4), x, y, width, height);
});
EM_JS(void, toggleFullScreenOnPage, (), { gamePage.toggleFullScreen(); });
EM_JS(void, showEndedOnPage, (), { gamePage.showEnded(); });
EM_JS(void, showStartedOnPage, (), { gamePage.showStarted(); });

void pageShowRect(const std::uint8_t* rgba, PixelRect rect) {
  showRectOnPage(rgba, rect.xPx, rect.yPx, rect.widthPx, rect.heightPx);
}
void pageToggleFullScreen() { toggleFullScreenOnPage(); }
void pageShowEnded() { showEndedOnPage(); }
void pageShowStarted() { showStartedOnPage(); }
