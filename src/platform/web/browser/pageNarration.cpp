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

void PageNarration::look(const Program& program) {
  const Progress progress{program.engine.boundaryCount(), program.engine.waiting() == Engine::Waiting::Key};
  say(narrator_.observe(readScreen(program.display), program.state, progress).sentences);
}

// A run's sentences as one message; the page speaks the messages of a frame one after another.
void PageNarration::say(const std::vector<std::string>& sentences) {
  if (!sentences.empty()) sayOnPage(joined(sentences, " ").c_str());
}

void PageNarration::afterRun(const Program& program) {
  const Progress progress{program.engine.boundaryCount(), program.engine.waiting() == Engine::Waiting::Key};
  Narration narration = narrator_.observe(readScreen(program.display), program.state, progress);
  say(narration.sentences);
  // The first run of a program replaces what an earlier program left on the page.
  if (!shownOnce_ || narration.record != record_) {
    record_ = std::move(narration.record);
    showRecordOnPage(joined(record_, "\n").c_str());
  }
  if (!shownOnce_ || narration.help != help_) {
    help_ = std::move(narration.help);
    showHelpOnPage(joined(help_, "\n").c_str());
  }
  shownOnce_ = true;
}

void PageNarration::ended() { sayOnPage(std::string(Narrator::endSentence).c_str()); }
