#pragma once
// Where and how big the 640x350 screen is shown in a window: a 4:3 area, centred and letterboxed,
// and the whole-number enlargement (per axis) that the sharp scaling applies before the final
// linear step. Pure arithmetic on pixel sizes, no SDL.

#include "display/pixelRect.h"


struct Viewport {
  PixelRect area;   // the 4:3 area inside the output, the rest is black
  int scaleX = 1;   // nearest-neighbour enlargement of the screen before the linear step
  int scaleY = 1;
  bool operator==(const Viewport&) const = default;
};

inline constexpr int minimumWindowWidthPx = 640;
inline constexpr int minimumWindowHeightPx = 480;

// The largest 4:3 area that fits an output of the given size, centred, with the smallest whole
// enlargement per axis that reaches at least the area's size (the linear step then only shrinks,
// by less than half, which keeps pixel edges sharp), kept within maxTextureSidePx.
// Never gives a scale below 1 or an area of negative size.
Viewport fitViewport(int outputWidthPx, int outputHeightPx, int maxTextureSidePx);

struct WindowSize {
  int widthPx = 0;
  int heightPx = 0;
  bool operator==(const WindowSize&) const = default;
};

// The default window: the largest whole multiple of 350 in height (with its 4:3 width) that fits
// the usable desktop with room for the window frame; never smaller than 640x480 where the desktop
// holds that. A desktop smaller than 640x480 gets the largest 4:3 window that fits it with that
// room (350 high at most), the picture scaled down.
WindowSize defaultWindowSize(int desktopWidthPx, int desktopHeightPx);

// The smallest the window may be made: 640x480, or on a desktop smaller than that its default size.
WindowSize minimumWindowSize(int desktopWidthPx, int desktopHeightPx);
