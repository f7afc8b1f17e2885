#pragma once
// Runs a screenplay script on the real program: the headless backend with its virtual clock,
// so pauses take no real time and every run of a script gives the same screens.

#include <iosfwd>
#include <memory>
#include <vector>

#include "platform/headless/headlessBackend.h"
#include "screenplayScript.h"
#include "program/shell/program.h"

// How many pauses "run until input" lets pass at most: the title loop and the rocking scale pause
// for ever, and no script needs more than a few hundred to reach a prompt or a key wait.
inline constexpr int maxPausesUntilInput = 2000;

// The size of a screenshot: the screen at 4:3, as a window of this size shows it.
inline constexpr int screenshotWidthPx = 1280;
inline constexpr int screenshotHeightPx = 960;

class ScreenplayRunner {
 public:
  // Boots the program (start-up becomes the running routine; nothing has run yet).
  ScreenplayRunner();

  // Carries out the commands in order. Writes notes and errors to `log`; false as soon as an
  // output file cannot be written. Commands after the program has ended change nothing.
  bool run(const std::vector<ScriptCommand>& commands, std::ostream& log);

  const Program& program() const { return *program_; }

 private:
  Engine::Blocked settle();
  // Lets pauses pass until the program waits for input or ends: false when it still paused after
  // maxPausesUntilInput of them.
  bool runUntilInput();
  // Lets `pauses` pauses pass (each one whole, in virtual time); stops early at a wait for input.
  int runPauses(int pauses);
  bool writePng(const std::string& path, std::ostream& log) const;
  bool writeScreenshot(const std::string& path, std::ostream& log) const;
  bool writeText(const std::string& path, std::ostream& log) const;

  std::unique_ptr<Program> program_ = std::make_unique<Program>();  // large: kept off the stack
  HeadlessBackend backend_;
  Engine::Blocked last_{};
};
