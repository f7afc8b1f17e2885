/*
 * Plays a list of script commands against the booted program and writes out the screens they ask
 * for. The engine runs only in settle(), which stops wherever the program blocks and keeps the
 * reason in last_. When that is a timed pause, moving the backend's clock to the deadline lets the
 * next settle() go on. The output commands just read the display as the last run left it.
 */
#include "screenplayRunner.h"

#include <fstream>
#include <ostream>

#include "platform/frame/sharpScaler.h"
#include "png/argbPng.h"
#include "png/pngFile.h"


ScreenplayRunner::ScreenplayRunner() { program_->boot(); }

Engine::Blocked ScreenplayRunner::settle() {
  last_ = program_->engine.runUntilBlocked(backend_);
  return last_;
}

// Moves the clock only after a timed pause. The settle() after the loop looks at what follows the
// last permitted pause, so the engine is run at most maxPausesUntilInput + 1 times.
bool ScreenplayRunner::runUntilInput() {
  for (int i = 0; i < maxPausesUntilInput; ++i) {
    if (settle().reason != Engine::Blocked::Reason::Time) return true;
    backend_.setNowUs(last_.deadlineUs);
  }
  return settle().reason != Engine::Blocked::Reason::Time;
}

int ScreenplayRunner::runPauses(int pauses) {
  // Brings the program to its current stopping point, which is not counted: 3 pauses mean up to
  // four settle() calls and three clock moves. With 0 the clock stays put.
  settle();
  int passed = 0;
  while (passed < pauses && last_.reason == Engine::Blocked::Reason::Time) {
    backend_.setNowUs(last_.deadlineUs);
    settle();
    ++passed;
  }
  return passed;
}

bool ScreenplayRunner::writePng(const std::string& path, std::ostream& log) const {
  const Framebuffer& pixels = program_->display.framebuffer();
  if (png::writeIndexedPng(path, png::fromPixels(pixels.data(), screenWidthPx, screenHeightPx))) return true;
  log << "screenplay: cannot write " << path << "\n";
  return false;
}

bool ScreenplayRunner::writeScreenshot(const std::string& path, std::ostream& log) const {
  // Scaled on the CPU as the software window does, so no texture size bounds the enlargement.
  SharpScaler scaler;
  scaler.configure(fitViewport(screenshotWidthPx, screenshotHeightPx, 1 << 14));
  png::ArgbImage picture{screenshotWidthPx, screenshotHeightPx,
                         std::vector<std::uint32_t>(std::size_t{screenshotWidthPx} * screenshotHeightPx)};
  scaler.render(program_->display.framebuffer(), PixelRect{0, 0, screenWidthPx, screenHeightPx},
                picture.pixels.data(), screenshotWidthPx);
  if (png::writeRgbPng(path, picture)) return true;
  log << "screenplay: cannot write " << path << "\n";
  return false;
}

bool ScreenplayRunner::writeText(const std::string& path, std::ostream& log) const {
  std::ofstream out(path);
  // Rows are numbered from 1. A stream that failed to open stays failed through these writes, so
  // the test after the loop catches it.
  for (int row = 1; row <= textRows; ++row) out << program_->display.rowText(row) << "\n";
  if (out) return true;
  log << "screenplay: cannot write " << path << "\n";
  return false;
}

bool ScreenplayRunner::run(const std::vector<ScriptCommand>& commands, std::ostream& log) {
  using Kind = ScriptCommand::Kind;
  for (const ScriptCommand& command : commands) {
    switch (command.kind) {
      case Kind::Key:
        // Nothing runs here: the program can act on the key only once a later command runs the
        // engine.
        program_->display.pressKey(command.key);
        break;
      case Kind::Type:
        for (char c : command.text) program_->display.pressKey(KeyPress::typed(c));
        // Enter always follows the text, so "12" presses three keys; a script wanting none uses
        // Key commands.
        program_->display.pressKey(KeyPress::typed('\r'));
        break;
      case Kind::RunUntilInput:
        // Reaching the limit is only noted, and the script goes on from that screen.
        if (!runUntilInput()) {
          log << "screenplay: note: the program still paused after " << maxPausesUntilInput
              << " pauses without waiting for input (the title loop and the rocking scale never do)\n";
        }
        break;
      case Kind::RunUntilPause:
        settle();
        break;
      case Kind::RunPauses:
        if (const int passed = runPauses(command.pauses); passed < command.pauses) {
          log << "screenplay: note: only " << passed << " of " << command.pauses
              << " pauses passed before the program waited for input or ended\n";
        }
        break;
      case Kind::Png:
        if (!writePng(command.text, log)) return false;
        break;
      case Kind::Screenshot:
        if (!writeScreenshot(command.text, log)) return false;
        break;
      case Kind::Text:
        if (!writeText(command.text, log)) return false;
        break;
      case Kind::Random:
        program_->display.scriptRandom(command.randoms);
        break;
      case Kind::Quit:
        // Ends the script as a success and skips any commands after it.
        program_->engine.stop();
        return true;
    }
  }
  return true;
}
