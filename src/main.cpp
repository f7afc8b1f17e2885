// The game: one program on the SDL2 window backend, once the command line has asked to play.
// Help, the version and refusals of unknown arguments are printed without opening a window.
// With --narrate, what the screen shows is also written as sentences on standard output; with
// --open CODE, the game starts in the review of the shared game whose code is CODE.
#include <cstdio>
#include <vector>

#include "commandLine/commandLine.h"
#include "narration/narratingBackend.h"
#include "platform/loop/blockingLoop.h"
#include "platform/sdl/windowBackend.h"
#include "review/opening/sharedGameOpening.h"
#include "shell/program.h"

namespace {

// Runs the program on `shown`, writing the narrator's sentences on standard output.
void runNarrated(Program& program, BlockingBackend& shown) {
  const auto progress = [&program] {
    return Progress{program.engine.boundaryCount(), program.engine.waiting() == Engine::Waiting::Key};
  };
  NarratingBackend narrating(shown, program.state, progress, stdout);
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
  if (const auto& code = commandLine.options.openCode) {
    // A code refused says why, and the game starts as usual.
    if (const auto refused = openSharedGameAtStart(program, *backend, *code)) {
      std::fprintf(stderr, "twelveballs: %s\n", refused->c_str());
    }
  }
  if (commandLine.options.narrate) {
    runNarrated(program, *backend);
  } else {
    runBlockingLoop(program.engine, program.display, *backend);
  }
  return backend->failed() ? 1 : 0;
}
