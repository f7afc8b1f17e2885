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

// Each run's sentences are one message; the page speaks the messages of a frame one after another.
bool PageNarration::ranUntilBlocked(const Engine::Blocked&) {
  if (deferring_) {
    deferring_ = false;
    lookWaits_ = true;
  } else {
    look();
  }
  return false;
}

void PageNarration::look() {
  Narration narration = narrator_.observe(readScreen(program_.display), program_.state, program_.engine.progress());
  if (!narration.sentences.empty()) pageSay(joined(narration.sentences, " "));
  record_ = std::move(narration.record);
  help_ = std::move(narration.help);
}

void PageNarration::lookNow() {
  if (!lookWaits_) return;
  lookWaits_ = false;
  look();
  frameEnded();
}

void PageNarration::frameEnded() {
  if (lookWaits_) return;  // with the look
  // The first frame of a program replaces what an earlier program left on the page.
  if (!shownOnce_ || record_ != shownRecord_) {
    shownRecord_ = record_;
    pageShowRecord(joined(shownRecord_, "\n"));
  }
  if (!shownOnce_ || help_ != shownHelp_) {
    shownHelp_ = help_;
    pageShowHelp(joined(shownHelp_, "\n"));
  }
  shownOnce_ = true;
}

void PageNarration::resumed(const std::string& sentence) {
  Narration narration = narrator_.observe(readScreen(program_.display), program_.state, program_.engine.progress());
  record_ = std::move(narration.record);
  help_ = std::move(narration.help);
  pageSayBack(sentence);
}

void PageNarration::ended() { pageSay(std::string(Narrator::endSentence)); }
