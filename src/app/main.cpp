// The game: one program on the SDL2 window backend, once the command line has asked to play.
// Help, the version and refusals of unknown arguments are printed without opening a window.
// With --narrate, what the screen shows is also written as sentences on standard output; with
// --open CODE, the game starts in the review of the shared game whose code is CODE.
#include <cstdio>
#include <vector>

#include "app/commandLine/commandLine.h"
#include "narration/narratingBackend.h"
#include "platform/loop/blockingLoop.h"
#include "platform/sdl/windowBackend.h"
#include "sharing/sharedGameOpening.h"
#include "program/shell/program.h"

namespace {

// Opens the shared game of --open, if any, on `backend`: a code refused says why on standard
// error (and on standard output when narrating, among the sentences), and the game starts as usual.
void openSharedGame(Program& program, Backend& backend, const PlayOptions& options) {
  if (!options.openCode) return;
  if (const auto refused = openSharedGameAtStart(program, backend, *options.openCode)) {
    std::fprintf(stderr, "twelveballs: %s\n", refused->c_str());
    if (options.narrate) std::printf("%s\n", refused->c_str());
  }
}

// Runs the program on `shown`, writing the narrator's sentences on standard output.
void runNarrated(Program& program, BlockingBackend& shown, const PlayOptions& options) {
  const auto progress = [&program] {
    return Progress{program.engine.boundaryCount(), program.engine.waiting() == Engine::Waiting::Key};
  };
  NarratingBackend narrating(shown, program.state, progress, stdout);
  openSharedGame(program, narrating, options);
  runBlockingLoop(program.engine, program.display, narrating);
  narrating.ended();
}

}  // namespace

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
  auto backend = WindowBackend::open();
  if (!backend) return 1;
  static Program program;  // large: kept off the native stack
  program.boot();
  if (commandLine.options.narrate) {
    runNarrated(program, *backend, commandLine.options);
  } else {
    openSharedGame(program, *backend, commandLine.options);
    runBlockingLoop(program.engine, program.display, *backend);
  }
  return backend->failed() ? 1 : 0;
}
