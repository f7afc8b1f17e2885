#include "review/savedScreen.h"

#include <algorithm>

SavedScreen::SavedScreen(const Display& display)
    : cursorRow_(display.cursorRow()),
      cursorColumn_(display.cursorColumn()),
      textColour_(display.textColour()),
      draw_(display.drawState()) {
  keepRunsOf(display.framebuffer());
  for (int row = 1; row <= textRows; ++row) {
    for (int column = 1; column <= textColumns; ++column) {
      cells_[static_cast<std::size_t>((row - 1) * textColumns + (column - 1))] = display.cell(row, column);
    }
  }
}

SavedScreen::SavedScreen(const ScreenSnapshot& screen)
    : cells_(screen.cells),
      cursorRow_(screen.cursorRow),
      cursorColumn_(screen.cursorColumn),
      textColour_(screen.textColour),
      draw_(screen.draw) {
  keepRunsOf(screen.pixels);
}

void SavedScreen::keepRunsOf(const Framebuffer& pixels) {
  runs_.clear();
  for (std::size_t i = 0; i < pixels.size();) {
    const std::uint8_t colour = pixels[i];
    std::size_t length = 1;
    while (length < 255 && i + length < pixels.size() && pixels[i + length] == colour) ++length;
    runs_.push_back(Run{colour, static_cast<std::uint8_t>(length)});
    i += length;
  }
  runs_.shrink_to_fit();
}

std::unique_ptr<ScreenSnapshot> SavedScreen::expand() const {
  auto screen = std::make_unique<ScreenSnapshot>();
  screen->cells = cells_;
  screen->cursorRow = cursorRow_;
  screen->cursorColumn = cursorColumn_;
  screen->textColour = textColour_;
  screen->draw = draw_;
  auto at = screen->pixels.begin();
  for (const Run& run : runs_) at = std::fill_n(at, run.length, run.colour);
  return screen;
}
