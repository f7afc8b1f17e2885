#include "platform/speech/speechNarration.h"

#include <cstdio>
#include <cstdlib>

std::unique_ptr<SpeechNarration> SpeechNarration::connect(std::string& why) {
  char* error = nullptr;
  // The address comes from SPEECHD_ADDRESS, else speech-dispatcher's own socket.
  SPDConnection* connection = spd_open2("twelveballs", "game", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
  if (!connection) {
    why = error ? error : "no connection";
    // One line: the library's reason runs over several.
    for (char& c : why) c = c == '\n' ? ' ' : c;
    while (why.ends_with(' ')) why.pop_back();
    std::free(error);
    return nullptr;
  }
  std::free(error);
  return std::unique_ptr<SpeechNarration>(new SpeechNarration(connection));
}

std::unique_ptr<NarrationSink> connectSpeech(std::string& why) { return SpeechNarration::connect(why); }

SpeechNarration::~SpeechNarration() {
  if (connection_) spd_close(connection_);
}

void SpeechNarration::tell(const Narration& narration) {
  if (narration.asks) {
    cutOff();
    typed_.clear();  // the new prompt's line: the entry just given is not erased aloud over it
  }
  for (const std::string& sentence : narration.sentences) say(sentence);
  echo(narration.typed);
}

void SpeechNarration::ended() { say(std::string(Narrator::endSentence)); }

// What has been typed or erased since the last echo, a character at a time; a line that is not
// the last one grown or cut (a new prompt's) is taken as it is, and a line closed is forgotten.
void SpeechNarration::echo(const std::optional<std::string>& open) {
  if (!open) {
    typed_.clear();
    return;
  }
  const std::string& typed = *open;
  const bool grew = typed.size() > typed_.size() && typed.starts_with(typed_);
  const bool cut = typed.size() < typed_.size() && typed_.starts_with(typed);
  if (grew || cut) {
    cutOff();
    const std::string& longer = grew ? typed : typed_;
    const std::size_t from = grew ? typed_.size() : typed.size();
    for (std::size_t i = from; i < longer.size() && connection_; ++i) {
      if (spd_char(connection_, SPD_MESSAGE, std::string(1, longer[i]).c_str()) != 0) lost();
    }
  }
  typed_ = typed;
}

void SpeechNarration::say(const std::string& sentence) {
  if (connection_ && spd_say(connection_, SPD_MESSAGE, sentence.c_str()) < 0) lost();
}

void SpeechNarration::cutOff() {
  if (connection_ && spd_cancel(connection_) != 0) lost();
}

void SpeechNarration::lost() {
  std::fputs("twelveballs: speech stopped: speech-dispatcher does not answer\n", stderr);
  spd_close(connection_);
  connection_ = nullptr;
}
