#pragma once
// The call from the game into the page's touch controls (page/touch.js).

#include "platform/web/inputMode.h"

// What the answer keys offer now; told only when it changes.
void pageShowInputMode(InputMode mode);
