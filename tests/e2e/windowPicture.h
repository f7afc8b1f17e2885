#pragma once
// A screenshot of the game's window and the window's own picture of a 640x350 screen at the same
// size, so that the two can be compared pixel by pixel: the picture is made by the window's sharp
// scaler, fitted to the screenshot as the window fits its output.

#include <cstdint>
#include <vector>

#include "platform/frame/sharpScaler.h"

struct Shot {
  int widthPx = 0;
  int heightPx = 0;
  std::vector<unsigned char> rgb;  // three bytes a pixel, row by row
};

// Reads a binary PPM (P6, maxval 255) as ImageMagick's import writes it; false if it is not one.
bool readPpm(const char* path, Shot& shot);

// A rectangle of the 640x350 screen, corners included.
struct ScreenBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = screenWidthPx - 1;
  int y1 = screenHeightPx - 1;
};

class WindowPicture {
 public:
  // A picture the size of `shot`, black everywhere (the letterbox included).
  explicit WindowPicture(const Shot& shot);

  // Draws the part `box` of `pixels` into the picture: every picture pixel that depends on it.
  void draw(const Framebuffer& pixels, ScreenBox box);

  // The picture pixels (indices, row by row) that the window's scaling takes from screen pixels
  // inside `box` only: pixels at the box's edge that blend in a neighbour outside are left out.
  std::vector<std::size_t> onlyInside(ScreenBox box);

  // The picture pixels that do not depend on any screen pixel inside `box`.
  std::vector<std::size_t> awayFrom(ScreenBox box);

  // How many of the picture pixels `chosen` differ from the screenshot by more than 2 in a channel.
  long differing(const Shot& shot, const std::vector<std::size_t>& chosen) const;

 private:
  // The picture pixels that drawing the part `box` of `filled` writes and whose colour passes `test`.
  template <typename Test>
  std::vector<std::size_t> probe(const Framebuffer& filled, ScreenBox box, Test test);

  int widthPx_;  // the picture's rows are this long; its height is argb_'s size over it
  SharpScaler scaler_;
  std::vector<std::uint32_t> argb_;
  std::vector<std::uint32_t> scratch_;  // not drawn everywhere between probes
};
