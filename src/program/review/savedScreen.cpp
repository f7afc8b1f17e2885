#include "program/review/savedScreen.h"

#include <algorithm>

SavedScreen::SavedScreen(const Display& display) {
  auto content = std::make_unique<Content>();
  content->runs = runsOf(display.framebuffer());
  for (int row = 1; row <= textRows; ++row) {
    for (int column = 1; column <= textColumns; ++column) {
      content->cells[static_cast<std::size_t>((row - 1) * textColumns + (column - 1))] = display.cell(row, column);
    }
  }
  content->cursorRow = display.cursorRow();
  content->cursorColumn = display.cursorColumn();
  content->textColour = display.textColour();
  content->draw = display.drawState();
  keep(std::move(content));
}

SavedScreen::SavedScreen(const ScreenSnapshot& screen) {
  auto content = std::make_unique<Content>();
  content->runs = runsOf(screen.pixels);
  content->cells = screen.cells;
  content->cursorRow = screen.cursorRow;
  content->cursorColumn = screen.cursorColumn;
  content->textColour = screen.textColour;
  content->draw = screen.draw;
  keep(std::move(content));
}

void SavedScreen::keep(std::unique_ptr<Content> content) {
  // The copy saved last, while some saved screen still holds it. Copies never change once kept,
  // so sharing one between programs is harmless too.
  static std::weak_ptr<const Content> savedLast;
  if (const auto last = savedLast.lock(); last && *last == *content) {
    content_ = last;
    return;
  }
  content_ = std::shared_ptr<const Content>(std::move(content));
  savedLast = content_;
}

std::vector<SavedScreen::Run> SavedScreen::runsOf(const Framebuffer& pixels) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < pixels.size();) {
    const std::uint8_t colour = pixels[i];
    std::size_t length = 1;
    while (length < 255 && i + length < pixels.size() && pixels[i + length] == colour) ++length;
    runs.push_back(Run{colour, static_cast<std::uint8_t>(length)});
    i += length;
  }
  runs.shrink_to_fit();
  return runs;
}

std::unique_ptr<ScreenSnapshot> SavedScreen::expand() const {
  auto screen = std::make_unique<ScreenSnapshot>();
  if (!content_) return screen;
  screen->cells = content_->cells;
  screen->cursorRow = content_->cursorRow;
  screen->cursorColumn = content_->cursorColumn;
  screen->textColour = content_->textColour;
  screen->draw = content_->draw;
  auto at = screen->pixels.begin();
  for (const Run& run : content_->runs) at = std::fill_n(at, run.length, run.colour);
  return screen;
}

bool SavedScreens::operator==(const SavedScreens& other) const {
  return std::equal(entries_.begin(), entries_.end(), other.entries_.begin(), other.entries_.end(),
                    [](const Entry& a, const Entry& b) { return *a.screen == *b.screen; });
}

std::uint64_t SavedScreens::add(const SavedScreen* screen) {
  entries_.push_back(Entry{++saved_, screen});
  return saved_;
}

void SavedScreens::remove(std::uint64_t serial) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.serial == serial; });
}

void ListedScreen::save(const Display& display) {
  screen_ = SavedScreen(display);
  if (serial_ == 0) serial_ = list_.add(&screen_);
}
