// The game: one program on the SDL2 window backend. Of its command line only --version and
// --help (each prints one short answer and ends) and --open CODE (the game starts in the review
// of a shared game) mean anything; every other argument is ignored, so no argument changes the
// game itself.
#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/sdl/windowBackend.h"
#include "review/opening/sharedGameOpening.h"
#include "shell/program.h"

namespace {

constexpr const char* helpText =
    "Usage: twelveballs [--help | --version]\n"
    "Twelve Balls: one of twelve pool balls is heavier or lighter than the others; find it\n"
    "with a balance scale. Keys: F1 START, F2 WEIGH, F3 REVIEW, F5 HELP, F8 SOLVE, F9 NEW,\n"
    "F10 QUIT; Alt+Enter switches full screen. See man 6 twelveballs.\n"
    "--open CODE starts in the review of the game whose share code is CODE.\n";

// The answer to the first of --version and --help on the command line, or nullptr to play.
const char* commandLineAnswer(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument(argv[i]);
    if (argument == "--version") return "twelveballs " TWELVEBALLS_VERSION "\n";
    if (argument == "--help") return helpText;
  }
  return nullptr;
}

// The share code after --open, if the command line has one ("" when --open ends it).
std::optional<std::string_view> sharedGameCode(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--open") return i + 1 < argc ? argv[i + 1] : "";
  }
  return std::nullopt;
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
  if (const auto code = sharedGameCode(argc, argv)) {
    // A code refused says why, and the game starts as usual.
    if (const auto refused = openSharedGameAtStart(program, *backend, *code)) {
      std::fprintf(stderr, "twelveballs: %s\n", refused->c_str());
    }
  }
  program.engine.run(*backend);
  return backend->failed() ? 1 : 0;
}
