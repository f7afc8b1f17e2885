#pragma once
// What the fuzz targets share: a check that stops the run with a message (libFuzzer then saves
// the input that broke it), and a reader that takes the fuzzer's bytes as small choices.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// Ends the run as a crash, so that libFuzzer reports it and keeps the input, when `holds` is
// false; `detail` (the text at fault, say) is printed with the message.
inline void fuzzCheck(bool holds, const char* what, std::string_view detail = {}) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  if (!detail.empty()) std::fprintf(stderr, "  at: \"%.*s\"\n", static_cast<int>(detail.size()), detail.data());
  std::abort();
}

// The fuzzer's bytes, read from the front; once they run out every choice reads as 0.
class FuzzBytes {
 public:
  FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return at_ >= size_; }
  std::uint8_t byte() { return empty() ? 0 : data_[at_++]; }
  // A whole number from 0 to n - 1 (n from 1 to 256).
  int below(int n) { return byte() % n; }
  // Everything not read yet, as text.
  std::string_view rest() {
    const std::string_view text(reinterpret_cast<const char*>(data_ + at_), size_ - at_);
    at_ = size_;
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};
