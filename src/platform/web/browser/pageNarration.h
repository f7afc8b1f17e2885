#pragma once
// What the page tells a screen reader. The narrator looks at the screen after each run of the
// engine, on the one hook every platform runs (engine/afterRun.h), and that run's new sentences go
// into the page's live region as one message; where one frame runs the engine several times
// (opening a shared game), each run's sentences are a message of their own (the review apart from
// the introduction), which the page speaks in turn. At the end of each frame the record and the
// help page's text go into their places in the page when they changed (page/speech.js).

#include <string>
#include <vector>

#include "engine/afterRun.h"
#include "narration/narrator.h"
#include "program/shell/program.h"

class PageNarration final : public AfterRun {
 public:
  // Narrates `program`, which outlives this; the first frame replaces what an earlier program
  // left on the page.
  explicit PageNarration(Program& program) : AfterRun(program.engine), program_(program) {}

  bool ranUntilBlocked(const Engine::Blocked& blocked) override;
  // The frame's last run of the engine is over: the record and the help text are brought up to date.
  void frameEnded();
  // The look after the next run of the engine waits for lookNow(), and so do the record and the
  // help text: the page's first frame goes out before them. Only for a frame that runs the
  // engine once (no shared game opening), since the look must see the screen that run left.
  void deferLook() { deferring_ = true; }
  // Takes the look deferred, if one waits; called before the engine runs again.
  void lookNow();
  // The program has ended.
  static void ended();
  // The program is a kept run brought back (before its first frame): what it shows is taken as
  // said, and `sentence` is said.
  void resumed(const std::string& sentence);

 private:
  const Program& program_;
  Narrator narrator_;
  std::vector<std::string> record_;  // as the last run left it
  std::vector<std::string> help_;
  std::vector<std::string> shownRecord_;  // as the page shows it
  std::vector<std::string> shownHelp_;
  bool shownOnce_ = false;  // the record and the help text have been put on the page
  bool deferring_ = false;  // the next look waits
  bool lookWaits_ = false;  // a run of the engine has not been looked at yet

  void look();
};
