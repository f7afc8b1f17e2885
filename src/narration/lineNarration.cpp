/*
 * Writes each sentence through writeLine, whose first failure drops the stream, so that later
 * calls return at its first check.
 */
#include "narration/lineNarration.h"

#include <cerrno>
#include <cstring>

void LineNarration::tell(const Narration& narration) {
  for (const std::string& sentence : narration.sentences) writeLine(sentence);
}

void LineNarration::ended() { writeLine(Narrator::endSentence); }

void LineNarration::writeLine(std::string_view sentence) {
  if (!out_) return;
  // Cleared so that an older error number is not reported when the stream fails without setting
  // one.
  errno = 0;
  std::fwrite(sentence.data(), 1, sentence.size(), out_);
  std::fputc('\n', out_);
  if (std::fflush(out_) == 0 && !std::ferror(out_)) return;
  const int error = errno;
  std::fprintf(stderr, "twelveballs: narration stopped: standard output cannot be written (%s)\n",
               error != 0 ? std::strerror(error) : "write error");
  out_ = nullptr;
  failed_ = true;
}
