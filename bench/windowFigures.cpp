// Figures of the window backend: turning the framebuffer into a presented frame.
#include <cstdlib>

#include "figures.h"
#include "platform/sdl/windowBackend.h"
#include "screen/display/display.h"

namespace {

void presentFigure(RendererChoice choice, const char* label) {
  auto backend = WindowBackend::open(choice);
  if (!backend) {
    std::printf("%s: no window (see the line above)\n", label);
    return;
  }
  static Display display;
  display.runDrawString("bm314,185 ta0 c1 u100 C12 l150 d50 c14 ta225 r120 ta0 nr168");
  int colour = 0;
  const double cellUs = meanMicroseconds(200, [&] {
    display.fillBox(0, 0, 7, 13, static_cast<float>(colour = (colour + 1) % 16));
    backend->presentNow(display);
  });
  const double screenUs = meanMicroseconds(100, [&] {
    display.fillBox(0, 0, 639, 349, static_cast<float>(colour = (colour + 1) % 16));
    backend->presentNow(display);
  });
  char name[96];
  std::snprintf(name, sizeof name, "present one text cell, %s (%s)", label, backend->rendererName());
  printFigure(name, cellUs, "us", "< 500 us");
  std::snprintf(name, sizeof name, "present whole screen, %s (%s)", label, backend->rendererName());
  printFigure(name, screenUs, "us", "< 500 us");
}

}  // namespace

void windowFigures() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::printf("window figures skipped: no display (run under xvfb-run for them)\n");
    return;
  }
  presentFigure(RendererChoice::Software, "software");
  presentFigure(RendererChoice::Accelerated, "default");
}
