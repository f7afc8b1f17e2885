/*
 * Writes the narrator's new sentences as lines, each flushed before the next is written.
 */
#include "narration/streamNarration.h"

bool StreamNarration::ranUntilBlocked(const Engine::Blocked&) {
  // The loop's reference to the member keeps the whole returned Narration alive until the loop
  // ends.
  for (const std::string& sentence : narrator_.observe(readScreen(display_), state_, engine_.progress()).sentences) {
    writeLine(sentence);
  }
  return false;
}

void StreamNarration::ended() { writeLine(Narrator::endSentence); }

void StreamNarration::writeLine(std::string_view sentence) {
  std::fwrite(sentence.data(), 1, sentence.size(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
}
