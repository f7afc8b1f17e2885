#include "platform/web/browser/pageNarration.h"

#include "platform/web/browser/pageBridge.h"

namespace {

// Lists go to the page as one text, a line each: no sentence holds a line end.
std::string joined(const std::vector<std::string>& parts, const char* between) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : between) + part;
  return text;
}

Progress progressOf(const Program& program) {
  return {program.engine.boundaryCount(), program.engine.waiting() == Engine::Waiting::Key};
}

}  // namespace

void PageNarration::look(const Program& program) {
  say(narrator_.observe(readScreen(program.display), program.state, progressOf(program)).sentences);
}

// A run's sentences as one message; the page speaks the messages of a frame one after another.
void PageNarration::say(const std::vector<std::string>& sentences) {
  if (!sentences.empty()) pageSay(joined(sentences, " "));
}

void PageNarration::afterRun(const Program& program) {
  Narration narration = narrator_.observe(readScreen(program.display), program.state, progressOf(program));
  say(narration.sentences);
  // The first run of a program replaces what an earlier program left on the page.
  if (!shownOnce_ || narration.record != record_) {
    record_ = std::move(narration.record);
    pageShowRecord(joined(record_, "\n"));
  }
  if (!shownOnce_ || narration.help != help_) {
    help_ = std::move(narration.help);
    pageShowHelp(joined(help_, "\n"));
  }
  shownOnce_ = true;
}

void PageNarration::resumed(const Program& program, const std::string& sentence) {
  narrator_.observe(readScreen(program.display), program.state, progressOf(program));
  say({sentence});
}

void PageNarration::ended() { pageSay(std::string(Narrator::endSentence)); }
