// The game: one program on the SDL2 window backend. It takes no command line.
#include <cstdio>

#include "platform/sdl/windowBackend.h"
#include "shell/program.h"

int main() {
  auto backend = WindowBackend::open();
  if (!backend) return 1;
  static Program program;  // large: kept off the native stack
  program.boot();
  program.engine.run(*backend);
  return backend->failed() ? 1 : 0;
}
