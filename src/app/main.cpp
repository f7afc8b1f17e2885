// The game: one program on the SDL2 window backend, once the command line has asked to play.
// Help, the version and refusals of unknown arguments are printed without opening a window.
// With --narrate, what the screen shows is also written as sentences on standard output; with
// --open CODE, the game starts in the review of the shared game whose code is CODE. Both hang off
// the hook after each run of the engine (engine/afterRun.h), as they do on the page.
#include <cstdio>
#include <optional>
#include <vector>

#include "app/commandLine/commandLine.h"
#include "narration/streamNarration.h"
#include "platform/loop/blockingLoop.h"
#include "platform/sdl/windowBackend.h"
#include "program/shell/program.h"
#include "sharing/sharedGameOpening.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const CommandLineOutcome commandLine = readCommandLine(arguments);
  if (commandLine.kind != CommandLineOutcome::Kind::Play) {
    std::FILE* out = commandLine.kind == CommandLineOutcome::Kind::Answer ? stdout : stderr;
    std::fputs(commandLine.message.c_str(), out);
    // An answer that could not be written (a full disk, a closed pipe) is no answer.
    if (std::fflush(out) != 0) return 1;
    return commandLine.exitCode;
  }
  const PlayOptions& options = commandLine.options;
  auto backend = WindowBackend::open();
  if (!backend) return 1;
  static Program program;  // large: kept off the native stack
  program.boot();
  // The narrator hangs off the hook first, so that it tells each screen on the way to a shared
  // game's review.
  std::optional<StreamNarration> narration;
  if (options.narrate) narration.emplace(program.engine, program.display, program.state, stdout);
  // A code refused says why on standard error (and on standard output when narrating, among the
  // sentences), and the game starts as usual.
  std::optional<SharedGameOpening> opening;
  if (options.openCode) {
    if (const auto refused = openSharedGameAtStart(program, opening, *options.openCode)) {
      std::fprintf(stderr, "twelveballs: %s\n", refused->c_str());
      if (narration) std::printf("%s\n", refused->c_str());
    }
  }
  runBlockingLoop(program.engine, program.display, *backend);
  if (narration) narration->ended();
  return backend->failed() ? 1 : 0;
}
