// The game: one program on the SDL2 window backend, once the command line has asked to play.
// Help, the version and refusals of unknown arguments are printed without opening a window.
// With --narrate, what the screen shows is also written as sentences on standard output; with
// --speak, or by itself when the desktop says a screen reader runs, the same sentences are spoken
// through speech-dispatcher; with --open CODE, the game starts in the review of the shared game
// whose code is CODE. The narration and the opening hang off the hook after each run of the
// engine (engine/afterRun.h), as they do on the page.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/commandLine/commandLine.h"
#include "narration/lineNarration.h"
#include "narration/narrationHook.h"
#include "platform/loop/blockingLoop.h"
#include "platform/sdl/programEntry.h"
#include "platform/sdl/standardStreams.h"
#include "platform/sdl/windowBackend.h"
#include "platform/speech/speech.h"
#include "sharing/sharedGameOpening.h"
#include "program/shell/program.h"

namespace {

// Opens the shared game of --open, if any: `opening` brings the program to its review as the
// engine runs. A code refused says why on standard error, and the game starts as usual. Gives the
// refusal.
std::optional<std::string> openSharedGame(Program& program, std::optional<SharedGameOpening>& opening,
                                          const PlayOptions& options) {
  if (!options.openCode) return std::nullopt;
  auto refused = openSharedGameAtStart(program, opening, *options.openCode);
  if (refused) std::fprintf(stderr, "twelveballs: %s\n", refused->c_str());
  return refused;
}

// Runs the program on `shown`, telling the narrator's sentences to standard output (--narrate)
// and to speech-dispatcher (`speak`). Gives whether the narration asked for was lost.
bool runNarrated(Program& program, BlockingBackend& shown, const PlayOptions& options, bool outputOpen, bool speak) {
  if (options.narrate && !outputOpen) std::fputs("twelveballs: no narration: standard output is closed\n", stderr);
  LineNarration lines(options.narrate && outputOpen ? stdout : nullptr);
  std::vector<NarrationSink*> sinks{&lines};
  std::unique_ptr<NarrationSink> speech;
  if (speak) {
    std::string why;
    speech = connectSpeech(why);
    if (speech) {
      sinks.push_back(speech.get());
    } else {
      std::fprintf(stderr, "twelveballs: no speech: speech-dispatcher cannot be reached (%s); playing silently\n",
                   why.c_str());
    }
  }
  // Made before the opening, so that it tells each screen on the way to a shared game's review.
  NarrationHook narration(program.engine, program.display, program.state, sinks);
  std::optional<SharedGameOpening> opening;
  if (const auto refused = openSharedGame(program, opening, options)) {
    Narration told;
    told.sentences.push_back(*refused);
    for (NarrationSink* sink : sinks) sink->tell(told);
  }
  runBlockingLoop(program.engine, program.display, shown);
  narration.ended();
  return lines.failed() || (options.narrate && !outputOpen);
}

}  // namespace

int main(int argc, char** argv) {
  const bool outputOpen = holdStandardStreams();
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const CommandLineOutcome commandLine = readCommandLine(arguments);
  if (commandLine.kind != CommandLineOutcome::Kind::Play) {
    std::FILE* out = commandLine.kind == CommandLineOutcome::Kind::Answer ? stdout : stderr;
    std::fputs(commandLine.message.c_str(), out);
    // An answer that could not be written (a full disk, a closed pipe) is no answer.
    if (std::fflush(out) != 0 || !outputOpen) return 1;
    return commandLine.exitCode;
  }
  const PlayOptions& options = commandLine.options;
  auto backend = WindowBackend::open();
  if (!backend) return 1;
  static Program program;  // large: kept off the native stack
  program.boot();
  const bool speak = options.speak || screenReaderRuns();
  bool narrationLost = false;
  if (options.narrate || speak) {
    narrationLost = runNarrated(program, *backend, options, outputOpen, speak);
  } else {
    std::optional<SharedGameOpening> opening;
    openSharedGame(program, opening, options);
    runBlockingLoop(program.engine, program.display, *backend);
  }
  return backend->failed() || narrationLost ? 1 : 0;
}
