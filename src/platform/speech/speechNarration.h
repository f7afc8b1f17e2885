#pragma once
// The window speaks for itself (twelveballs --speak, or by itself under a screen reader): the
// narrator's sentences go to speech-dispatcher, as a screen reader's would. A new prompt cuts
// off what is still being said of earlier ones, and each character typed at a prompt, or erased,
// is spoken as it is, so that the player hears the line as it grows; the rest queue in order.

#include <libspeechd.h>

#include <memory>
#include <string>

#include "narration/narrationSink.h"
#include "platform/speech/speech.h"

class SpeechNarration final : public NarrationSink {
 public:
  // Connects to speech-dispatcher (started by its library where it is not running); nullptr,
  // with `why` saying what failed, where it cannot be reached.
  static std::unique_ptr<SpeechNarration> connect(std::string& why);
  ~SpeechNarration() override;
  SpeechNarration(const SpeechNarration&) = delete;
  SpeechNarration& operator=(const SpeechNarration&) = delete;

  void tell(const Narration& narration) override;
  void ended() override;

 private:
  explicit SpeechNarration(SPDConnection* connection) : connection_(connection) {}
  void echo(const std::optional<std::string>& typed);
  void say(const std::string& sentence);
  void cutOff();
  // Speech-dispatcher has gone: one line on standard error, and silence from then on.
  void lost();

  SPDConnection* connection_;
  std::string typed_;  // the open line as last echoed
};
