// The game: one program on the SDL2 window backend. Of its command line only --version and
// --help mean anything (each prints one short answer and ends); every other argument is ignored,
// so no argument changes the game.
#include <cstdio>
#include <string_view>

#include "platform/loop/blockingLoop.h"
#include "platform/sdl/windowBackend.h"
#include "shell/program.h"

namespace {

constexpr const char* helpText =
    "Usage: twelveballs [--help | --version]\n"
    "Twelve Balls: one of twelve pool balls is heavier or lighter than the others; find it\n"
    "with a balance scale. Keys: F1 START, F2 WEIGH, F3 REVIEW, F5 HELP, F8 SOLVE, F9 NEW,\n"
    "F10 QUIT; Alt+Enter switches full screen. See man 6 twelveballs.\n";

// The answer to the first of --version and --help on the command line, or nullptr to play.
const char* commandLineAnswer(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (argument == "--version") return "twelveballs " TWELVEBALLS_VERSION "\n";
    if (argument == "--help") return helpText;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* answer = commandLineAnswer(argc, argv)) {
    std::fputs(answer, stdout);
    return 0;
  }
  auto backend = WindowBackend::open();
  if (!backend) return 1;
  static Program program;  // large: kept off the native stack
  program.boot();
  runBlockingLoop(program.engine, program.display, *backend);
  return backend->failed() ? 1 : 0;
}
