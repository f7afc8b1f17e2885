#include "platform/web/browser/pageNarration.h"

#include "platform/web/browser/pageBridge.h"

namespace {

// Lists go to the page as one text, a line each: no sentence holds a line end.
std::string joined(const std::vector<std::string>& parts, const char* between) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : between) + part;
  return text;
}

}  // namespace

void PageNarration::look(const Program& program) {
  const Progress progress{program.engine.boundaryCount(), program.engine.waiting() == Engine::Waiting::Key};
  const Narration narration = narrator_.observe(readScreen(program.display), program.state, progress);
  unsaid_.insert(unsaid_.end(), narration.sentences.begin(), narration.sentences.end());
}

void PageNarration::afterRun(const Program& program) {
  const Progress progress{program.engine.boundaryCount(), program.engine.waiting() == Engine::Waiting::Key};
  Narration narration = narrator_.observe(readScreen(program.display), program.state, progress);
  unsaid_.insert(unsaid_.end(), narration.sentences.begin(), narration.sentences.end());
  if (!unsaid_.empty()) pageSay(joined(unsaid_, " "));
  unsaid_.clear();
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
  look(program);
  unsaid_ = {sentence};
}

void PageNarration::ended() { pageSay(std::string(Narrator::endSentence)); }
