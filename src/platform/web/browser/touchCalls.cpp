#include "platform/web/browser/touchCalls.h"

#include <emscripten/emscripten.h>

// gameTouch is defined by touch.js, which is put ahead of the generated script.
EM_JS(void, showInputModeOnPage, (int mode), { gameTouch.showInputMode(mode); });

void pageShowInputMode(InputMode mode) { showInputModeOnPage(static_cast<int>(mode)); }
