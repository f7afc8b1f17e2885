#pragma once
// The SDL2 window backend (placeholder interface until the window lands).
#include <memory>

#include "screen/display/backend.h"

class WindowBackend : public Backend {
 public:
  // Opens the window; with no display it says so in one line on stderr and gives nullptr.
  static std::unique_ptr<WindowBackend> open();
};
