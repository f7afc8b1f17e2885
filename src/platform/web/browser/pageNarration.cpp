#include "platform/web/browser/pageNarration.h"

#include <emscripten/emscripten.h>

namespace {

// gameSpeech is defined by speech.js, which is put ahead of the generated script. Lists go as
// one text, a line each: no sentence holds a line end.
EM_JS(void, sayOnPage, (const char* text), { gameSpeech.say(UTF8ToString(text)); });
EM_JS(void, showRecordOnPage, (const char* lines), { gameSpeech.showRecord(UTF8ToString(lines)); });
EM_JS(void, showHelpOnPage, (const char* lines), { gameSpeech.showHelp(UTF8ToString(lines)); });

std::string joined(const std::vector<std::string>& parts, const char* between) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : between) + part;
  return text;
}

}  // namespace

// Each run's sentences are one message; the page speaks the messages of a frame one after another.
bool PageNarration::ranUntilBlocked(const Engine::Blocked&) {
  Narration narration = narrator_.observe(readScreen(program_.display), program_.state, program_.engine.progress());
  if (!narration.sentences.empty()) sayOnPage(joined(narration.sentences, " ").c_str());
  record_ = std::move(narration.record);
  help_ = std::move(narration.help);
  return false;
}

void PageNarration::frameEnded() {
  // The first frame of a program replaces what an earlier program left on the page.
  if (!shownOnce_ || record_ != shownRecord_) {
    shownRecord_ = record_;
    showRecordOnPage(joined(shownRecord_, "\n").c_str());
  }
  if (!shownOnce_ || help_ != shownHelp_) {
    shownHelp_ = help_;
    showHelpOnPage(joined(shownHelp_, "\n").c_str());
  }
  shownOnce_ = true;
}

void PageNarration::ended() { sayOnPage(std::string(Narrator::endSentence).c_str()); }
