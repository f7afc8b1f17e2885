#include "platform/sdl/windowBackend.h"

#include <cstdio>

std::unique_ptr<WindowBackend> WindowBackend::open() {
  std::fprintf(stderr, "twelveballs: the window backend is not built yet\n");
  return nullptr;
}
