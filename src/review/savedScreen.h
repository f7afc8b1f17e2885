#pragma once
// A whole screen kept while the help screen is shown, in a compact form: the framebuffer as runs
// of one colour, everything else as the display gave it. A help screen called on top of another
// keeps one of these per call, so the size matters; putting it back is exact. Nothing the size of
// the screen ever goes on the native stack: saving reads the display in place, putting back
// expands on the heap.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "screen/display/display.h"

class SavedScreen {
 public:
  SavedScreen() = default;
  // What the display shows now.
  explicit SavedScreen(const Display& display);
  explicit SavedScreen(const ScreenSnapshot& screen);
  // The screen exactly as it was saved.
  std::unique_ptr<ScreenSnapshot> expand() const;
  // Puts the screen back on the display exactly as it was saved.
  void restoreInto(Display& display) const { display.restore(*expand()); }
  // Bytes held for the pixels (runs of one colour, at most 255 pixels each).
  std::size_t pixelBytes() const { return runs_.size() * sizeof(Run); }

 private:
  struct Run {
    std::uint8_t colour = 0;
    std::uint8_t length = 0;
  };
  void keepRunsOf(const Framebuffer& pixels);

  std::vector<Run> runs_;
  std::array<TextCell, textRows * textColumns> cells_{};
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  int textColour_ = 15;
  DrawState draw_{};
};
