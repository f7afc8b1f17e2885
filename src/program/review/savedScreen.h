#pragma once
// A whole screen kept while the help screen is shown, in a compact form: the framebuffer as runs
// of one colour, everything else as the display gave it. A help screen called on top of another
// keeps one of these per call, so the size matters: a saved screen identical to the one saved
// last shares its copy (a help screen called on itself saves the same help page each time, up to
// the stack's room of 1000 calls). Putting it back is exact. Nothing the size of the screen ever
// goes on the native stack: saving reads the display in place, putting back expands on the heap.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/display.h"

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
  std::size_t pixelBytes() const { return content_ ? content_->runs.size() * sizeof(Run) : 0; }
  // True when both keep one and the same copy of a screen.
  bool sharesCopyWith(const SavedScreen& other) const { return content_ && content_ == other.content_; }

 private:
  struct Run {
    std::uint8_t colour = 0;
    std::uint8_t length = 0;
    bool operator==(const Run&) const = default;
  };
  struct Content {
    std::vector<Run> runs;
    std::array<TextCell, textRows * textColumns> cells{};
    int cursorRow = 1;
    int cursorColumn = 1;
    int textColour = 15;
    DrawState draw{};
    bool operator==(const Content&) const = default;
  };
  static std::vector<Run> runsOf(const Framebuffer& pixels);
  // Keeps `content`, or the copy saved last when that is the same screen.
  void keep(std::unique_ptr<Content> content);

  std::shared_ptr<const Content> content_;
};
