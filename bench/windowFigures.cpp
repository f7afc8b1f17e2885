// Figures of the window backend: turning the framebuffer into a presented frame, split into the
// part this program does (changed area, palette, sharp scaling) and the hand-over of the pixels
// to the window system, which under Xvfb includes the X server's own copy.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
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

// Our own work for a whole changed screen (the start-up screen and a blank one in turn): the
// palette and sharp scaling into memory laid out like the window's surface, set against a memset
// and a memcpy of the same pixels, the floor of any scaler that writes them. The three are timed
// in turns, sample by sample, so that each ratio compares work done under the same load. Each
// path this CPU can take is measured; the window takes the last.
const char* pathName(ScalerPath path) {
  return path == ScalerPath::Avx512 ? "AVX-512" : path == ScalerPath::Avx2 ? "AVX2" : "scalar";
}

void scalingFigure(int outputWidthPx, int outputHeightPx, ScalerPath path) {
  SharpScaler scaler;
  scaler.configure(fitViewport(outputWidthPx, outputHeightPx, 1 << 14), path);
  const std::size_t pixelCount = static_cast<std::size_t>(outputWidthPx) * static_cast<std::size_t>(outputHeightPx);
  std::vector<std::uint32_t> surface(pixelCount, 1);
  std::vector<std::uint32_t> copy(pixelCount, 2);
  static const Framebuffer blank{};
  const Framebuffer* frames[] = {&startUpScreen(), &blank};
  int shown = 0;
  std::uint8_t fill = 0;
  constexpr int samples = 31;
  constexpr int repetitions = 20;
  std::vector<double> scalerUs, memsetUs, memcpyUs, toMemset, toMemcpy;
  for (int sample = 0; sample < samples; ++sample) {
    scalerUs.push_back(meanMicroseconds(repetitions, [&] {
      shown = 1 - shown;
      scaler.render(*frames[shown], wholeScreen, surface.data(), outputWidthPx);
    }));
    memsetUs.push_back(meanMicroseconds(repetitions, [&] {
      std::memset(surface.data(), ++fill, pixelCount * sizeof(std::uint32_t));
    }));
    memcpyUs.push_back(meanMicroseconds(repetitions, [&] {
      std::memcpy(surface.data(), copy.data(), pixelCount * sizeof(std::uint32_t));
      copy[fill % pixelCount] = fill;
    }));
    toMemset.push_back(scalerUs.back() / memsetUs.back());
    toMemcpy.push_back(scalerUs.back() / memcpyUs.back());
  }
  char name[96];
  std::snprintf(name, sizeof name, "scaler (%s path), whole screen to %dx%d", pathName(scaler.path()), outputWidthPx,
                outputHeightPx);
  printFigure(name, median(scalerUs), "us", "(ours)");
  std::printf("  beside a memset of its %.1f MB, %.3f us, and a memcpy, %.3f us, in turns:\n",
              static_cast<double>(pixelCount * sizeof(std::uint32_t)) / 1e6, median(memsetUs), median(memcpyUs));
  const double ratio = median(toMemset);
  std::snprintf(name, sizeof name, "  scaler / memset at %dx%d", outputWidthPx, outputHeightPx);
  printFigure(name, ratio, "times", ratio <= 2.0 ? "<= 2" : "<= 2, MISSED");
  std::snprintf(name, sizeof name, "  scaler / memcpy at %dx%d", outputWidthPx, outputHeightPx);
  printFigure(name, median(toMemcpy), "times", "(memcpy reads as much as it writes)");
}

void scalingFigures() {
  for (const ScalerPath path : SharpScaler::availablePaths()) {
    scalingFigure(933, 700, path);
    scalingFigure(1440, 1080, path);
  }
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
    // The present against its floor, in turns: one write of the surface's pixels (a memset) and
    // the same hand-over. And against the same with the pixels written by ordinary stores (a fill
    // of 32-bit pixels, which the compiler cannot make a memset): glibc's memset writes a surface
    // this size with a string instruction, whose lines an X server on another core reads much
    // faster than lines that ordinary stores left in this core's cache, so that the floor and
    // the present both move with where the scheduler put the X server.
    std::vector<double> bothUs, floorUs, ratios, storesUs, toStores;
    std::uint8_t fill = 0;
    const std::size_t surfaceBytes = static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(surface->h);
    for (int sample = 0; sample < 15; ++sample) {
      bothUs.push_back(meanMicroseconds(20, [&] {
        shown = 1 - shown;
        scaler.render(*frames[shown], wholeScreen, pixels, surface->pitch / 4);
        SDL_UpdateWindowSurface(window);
      }));
      floorUs.push_back(meanMicroseconds(20, [&] {
        std::memset(surface->pixels, ++fill, surfaceBytes);
        SDL_UpdateWindowSurface(window);
      }));
      ratios.push_back(bothUs.back() / floorUs.back());
      storesUs.push_back(meanMicroseconds(20, [&] {
        std::fill(pixels, pixels + surfaceBytes / 4, 0xFF000000u | ++fill);
        SDL_UpdateWindowSurface(window);
      }));
      toStores.push_back(bothUs.back() / storesUs.back());
    }
    printFigure("our work into the window's surface, no hand-over", intoSurfaceUs, "us", "(ours)");
    printFigure("our work into the window's surface, then the hand-over", median(bothUs), "us", "(ours + hand-over)");
    printFigure("  its floor: a memset of the surface, then the hand-over", median(floorUs), "us", "(in turns)");
    const double ratio = median(ratios);
    printFigure("  present / its floor", ratio, "times", ratio <= 2.0 ? "<= 2" : "<= 2, MISSED");
    printFigure("  a fill of the surface by stores, then the hand-over", median(storesUs), "us", "(in turns)");
    printFigure("  present / that", median(toStores), "times", "(the same write, not a memset)");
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
