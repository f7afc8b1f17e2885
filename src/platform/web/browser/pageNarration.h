#pragma once
// What the page tells a screen reader. After each run of the engine the narrator's new sentences
// go into the page's live region as one message, and the record and the help page's text into
// their places in the page whenever they change (page/speech.js). Where one frame runs the engine
// several times (opening a shared game), each run is looked at and its sentences are a message
// of their own (the review apart from the introduction); the page speaks them in turn.

#include <string>
#include <vector>

#include "narration/narrator.h"
#include "program/shell/program.h"

class PageNarration {
 public:
  // After a run of the engine on `program` that more runs follow within the frame.
  void look(const Program& program);
  // After the frame's last run of the engine on `program`.
  void afterRun(const Program& program);
  // The program has ended.
  void ended();

 private:
  void say(const std::vector<std::string>& sentences);

  Narrator narrator_;
  std::vector<std::string> record_;
  std::vector<std::string> help_;
  bool shownOnce_ = false;  // the record and the help text have been put on the page
};
