#include "review/savedScreen.h"

#include <algorithm>

SavedScreen::SavedScreen(const ScreenSnapshot& screen)
    : cells_(screen.cells),
      cursorRow_(screen.cursorRow),
      cursorColumn_(screen.cursorColumn),
      textColour_(screen.textColour),
      draw_(screen.draw) {
  for (std::size_t i = 0; i < screen.pixels.size();) {
    const std::uint8_t colour = screen.pixels[i];
    std::size_t length = 1;
    while (length < 255 && i + length < screen.pixels.size() && screen.pixels[i + length] == colour) ++length;
    runs_.push_back(Run{colour, static_cast<std::uint8_t>(length)});
    i += length;
  }
  runs_.shrink_to_fit();
}

ScreenSnapshot SavedScreen::expand() const {
  ScreenSnapshot screen{Framebuffer{}, cells_, cursorRow_, cursorColumn_, textColour_, draw_};
  auto at = screen.pixels.begin();
  for (const Run& run : runs_) at = std::fill_n(at, run.length, run.colour);
  return screen;
}
