#include "narration/narratingBackend.h"

void NarratingBackend::present(Display& display) {
  shown_.present(display);
  for (const std::string& sentence : narrator_.observe(readScreen(display), state_, progress_()).sentences) {
    writeLine(sentence);
  }
}

void NarratingBackend::ended() { writeLine(Narrator::endSentence); }

void NarratingBackend::writeLine(std::string_view sentence) {
  std::fwrite(sentence.data(), 1, sentence.size(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
}
