#include "platform/frame/viewport.h"

#include <algorithm>

#include "display/display.h"

namespace {

// Room kept for the title bar and borders the window manager adds around the window.
constexpr int windowFrameAllowancePx = 48;

int ceilDiv(int numerator, int denominator) { return (numerator + denominator - 1) / denominator; }

int wholeScale(int targetPx, int sourcePx, int maxTextureSidePx) {
  const int wanted = std::max(1, ceilDiv(targetPx, sourcePx));
  const int allowed = std::max(1, maxTextureSidePx / sourcePx);
  return std::min(wanted, allowed);
}

bool holdsTheSmallestWindow(int desktopWidthPx, int desktopHeightPx) {
  return desktopWidthPx >= minimumWindowWidthPx && desktopHeightPx >= minimumWindowHeightPx;
}

}  // namespace

Viewport fitViewport(int outputWidthPx, int outputHeightPx, int maxTextureSidePx) {
  const int width = std::max(0, outputWidthPx);
  const int height = std::max(0, outputHeightPx);
  Viewport viewport;
  // Wider than 4:3: full height, bars left and right; otherwise full width, bars above and below.
  if (width * 3 >= height * 4) {
    viewport.area.heightPx = height;
    viewport.area.widthPx = (height * 4 + 1) / 3;
  } else {
    viewport.area.widthPx = width;
    viewport.area.heightPx = (width * 3 + 2) / 4;
  }
  viewport.area.widthPx = std::min(viewport.area.widthPx, width);
  viewport.area.heightPx = std::min(viewport.area.heightPx, height);
  viewport.area.xPx = (width - viewport.area.widthPx) / 2;
  viewport.area.yPx = (height - viewport.area.heightPx) / 2;
  viewport.scaleX = wholeScale(viewport.area.widthPx, screenWidthPx, maxTextureSidePx);
  viewport.scaleY = wholeScale(viewport.area.heightPx, screenHeightPx, maxTextureSidePx);
  return viewport;
}

WindowSize defaultWindowSize(int desktopWidthPx, int desktopHeightPx) {
  const int roomHeight = desktopHeightPx - windowFrameAllowancePx;
  if (!holdsTheSmallestWindow(desktopWidthPx, desktopHeightPx)) {
    const int height = std::clamp(std::min(roomHeight, desktopWidthPx * 3 / 4), 1, screenHeightPx);
    return WindowSize{std::clamp((height * 4 + 1) / 3, 1, std::max(1, desktopWidthPx)), height};
  }
  int multiple = std::max(1, roomHeight / screenHeightPx);
  while (multiple > 1 && (multiple * screenHeightPx * 4 + 1) / 3 > desktopWidthPx) --multiple;
  const int height = std::max(minimumWindowHeightPx, multiple * screenHeightPx);
  const int width = std::max(minimumWindowWidthPx, (height * 4 + 1) / 3);
  return WindowSize{width, height};
}

WindowSize minimumWindowSize(int desktopWidthPx, int desktopHeightPx) {
  if (holdsTheSmallestWindow(desktopWidthPx, desktopHeightPx)) return WindowSize{minimumWindowWidthPx, minimumWindowHeightPx};
  return defaultWindowSize(desktopWidthPx, desktopHeightPx);
}
