// Figures of the window backend: turning the framebuffer into a presented frame, split into the
// part this program does (changed area, palette, sharp scaling) and the hand-over of the pixels
// to the window system, which under Xvfb includes the X server's own copy.
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "figures.h"
#include "platform/headless/headlessBackend.h"
#include "platform/frame/sharpScaler.h"
#include "platform/frame/viewport.h"
#include "platform/sdl/windowBackend.h"
#include "program/shell/program.h"

namespace {

constexpr int windowWidthPx = 933;
constexpr int windowHeightPx = 700;

// The finished start-up screen: the whole-screen picture the game presents most often.
const Framebuffer& startUpScreen() {
  static const Framebuffer screen = [] {
    auto program = std::make_unique<Program>();
    HeadlessBackend backend;
    program->boot();
    program->engine.runUntilBlocked(backend);
    return program->display.framebuffer();
  }();
  return screen;
}

// Our own work for a whole changed screen at 933x700: the palette and sharp scaling into memory
// laid out like the window's surface (the display says what changed). No window needed.
void scalingFigures() {
  SharpScaler scaler;
  scaler.configure(fitViewport(windowWidthPx, windowHeightPx, 1 << 14));
  std::vector<std::uint32_t> surface(static_cast<std::size_t>(windowWidthPx) * windowHeightPx);
  static const Framebuffer blank{};
  const Framebuffer* frames[] = {&startUpScreen(), &blank};
  int shown = 0;
  const double us = medianMicroseconds(15, 200, [&] {
    shown = 1 - shown;
    scaler.render(*frames[shown], wholeScreen, surface.data(), windowWidthPx);
  });
  printFigure("our work: whole screen changed, scaled to 933x700", us, "us", "< 500 us");
}

// The hand-over alone: SDL_UpdateWindowSurface(Rects) of pixels already in the window's surface.
void handOverFigures() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        windowWidthPx, windowHeightPx, 0);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (surface) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 170));
    const double wholeUs = medianMicroseconds(15, 40, [&] { SDL_UpdateWindowSurface(window); });
    const SDL_Rect cell{300, 300, 12, 28};
    const double cellUs =
        medianMicroseconds(15, 100, [&] { SDL_UpdateWindowSurfaceRects(window, &cell, 1); });
    printFigure("hand-over to the window system: whole 933x700", wholeUs, "us", "(not ours)");
    printFigure("hand-over to the window system: one cell", cellUs, "us", "(not ours)");
    // Our work again, into the window's own surface, which the X server reads at each hand-over.
    SharpScaler scaler;
    scaler.configure(fitViewport(surface->w, surface->h, 1 << 14));
    static const Framebuffer blank{};
    const Framebuffer* frames[] = {&startUpScreen(), &blank};
    int shown = 0;
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    const double intoSurfaceUs = medianMicroseconds(15, 40, [&] {
      shown = 1 - shown;
      scaler.render(*frames[shown], wholeScreen, pixels, surface->pitch / 4);
    });
    const double bothUs = medianMicroseconds(15, 40, [&] {
      shown = 1 - shown;
      scaler.render(*frames[shown], wholeScreen, pixels, surface->pitch / 4);
      SDL_UpdateWindowSurface(window);
    });
    printFigure("our work into the window's surface, no hand-over", intoSurfaceUs, "us", "(ours)");
    printFigure("our work into the window's surface, then the hand-over", bothUs, "us", "(ours + hand-over)");
  }
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
}

// Both together through the backend: presentNow of one changed text cell, and of a whole
// changed screen (start-up screen and blank in turn).
void presentFigure(RendererChoice choice, const char* label) {
  auto backend = WindowBackend::open(choice);
  if (!backend) {
    std::printf("%s: no window (see the line above)\n", label);
    return;
  }
  static Display display;
  int colour = 0;
  const double cellUs = medianMicroseconds(15, 50, [&] {
    display.fillBox(0, 0, 7, 13, static_cast<float>(colour = (colour + 1) % 16));
    backend->presentNow(display, display.takeChangedRect());
  });
  static Display startUp;
  static Display blank;
  startUp.restore(ScreenSnapshot{startUpScreen(), {}, 1, 1, 15, {}});
  bool showStartUp = false;
  const double screenUs = medianMicroseconds(11, 20, [&] {
    showStartUp = !showStartUp;
    backend->presentNow(showStartUp ? startUp : blank, wholeScreen);
  });
  char name[96];
  std::snprintf(name, sizeof name, "present one text cell, %s (%s)", label, backend->rendererName());
  printFigure(name, cellUs, "us", "(ours + hand-over)");
  std::snprintf(name, sizeof name, "present whole screen, %s (%s)", label, backend->rendererName());
  printFigure(name, screenUs, "us", "(ours + hand-over)");
}

}  // namespace

void windowFigures() {
  scalingFigures();
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::printf("window figures skipped: no display (run under xvfb-run for them)\n");
    return;
  }
  handOverFigures();
  presentFigure(RendererChoice::Software, "software");
  presentFigure(RendererChoice::Accelerated, "default");
}
