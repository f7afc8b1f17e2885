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
  // The same screen saved (or both none).
  bool operator==(const SavedScreen& other) const {
    return content_ == other.content_ || (content_ && other.content_ && *content_ == *other.content_);
  }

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

class ListedScreen;

// The screens saved and not yet given up, in the order they were saved, each with the number of
// its saving: what a program holds beyond its data and where its routines stand (a help screen
// pending keeps one), shown so that two programs can be compared in it too.
class SavedScreens {
 public:
  struct Entry {
    std::uint64_t serial = 0;  // 1 for the first screen this list took, and so on
    const SavedScreen* screen = nullptr;
  };
  SavedScreens() = default;
  SavedScreens(const SavedScreens&) = delete;
  SavedScreens& operator=(const SavedScreens&) = delete;
  const std::vector<Entry>& entries() const { return entries_; }
  // The same screens, in the same order (whatever their serials).
  bool operator==(const SavedScreens& other) const;

 private:
  friend class ListedScreen;
  std::uint64_t add(const SavedScreen* screen);
  void remove(std::uint64_t serial);

  std::vector<Entry> entries_;
  std::uint64_t saved_ = 0;
};

// A screen saved into a routine's frame and listed in `list` from its saving for as long as the
// frame holds it.
class ListedScreen {
 public:
  explicit ListedScreen(SavedScreens& list) : list_(list) {}
  ~ListedScreen() { list_.remove(serial_); }
  ListedScreen(const ListedScreen&) = delete;
  ListedScreen& operator=(const ListedScreen&) = delete;

  void save(const Display& display);
  void restoreInto(Display& display) const { screen_.restoreInto(display); }

 private:
  SavedScreens& list_;
  SavedScreen screen_;
  std::uint64_t serial_ = 0;  // 0 until saved
};
