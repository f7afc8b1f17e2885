#include "platform/sdl/windowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>

#include "platform/sdl/displayTargets.h"
#include "platform/sdl/surfacePresenter.h"
#include "platform/sdl/texturePresenter.h"
#include "platform/sdl/waitOutcome.h"
#include "platform/sdl/windowDestroyed.h"
#include "platform/sdl/windowIcon.h"
#include "platform/sdl/windowManager.h"
#include "platform/sdl/x11Errors.h"
#include "platform/sdl/keyTranslation.h"
#include "display/screen.h"
#include "keyboard/keyboard.h"

namespace {

constexpr const char* windowTitle = "Twelve Balls";
constexpr std::uint64_t fallbackRefreshHz = 60;
// How long a window manager has to change the window's size before full screen counts as refused
// (they answer within a few milliseconds; a loaded machine may take longer).
constexpr int fullScreenAnswerLimitMs = 1000;

void sayNoWindow(const char* what) {
  std::fprintf(stderr, "twelveballs: %s (SDL: %s)\n", what, SDL_GetError());
}

class SdlWindowBackend final : public WindowBackend {
 public:
  SdlWindowBackend(SDL_Window* window, std::unique_ptr<FramePresenter> frames)
      : window_(window), frames_(std::move(frames)) {
    SDL_DisplayMode mode{};
    const int displayIndex = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetCurrentDisplayMode(std::max(0, displayIndex), &mode) == 0 && mode.refresh_rate > 0) {
      refreshPeriodUs_ = 1000000 / static_cast<std::uint64_t>(mode.refresh_rate);
    }
    watchForWindowDestroyed(window_);
  }
  ~SdlWindowBackend() override {
    stopWatchingForWindowDestroyed();
    frames_.reset();  // textures and renderer go before their window
    SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  std::uint64_t nowUs() override {
    const auto since = std::chrono::steady_clock::now() - start_;
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(since).count());
  }

  void present(Screen& screen) override {
    presented_ = &screen;
    pending_ = pending_.united(screen.takeChangedRect());
    if (framePending() && nowUs() >= nextPresentUs()) showFrame(screen);
  }

  // A frame still pending shows the screen of the last present.
  void waitForEvents(Keyboard& keyboard, std::optional<std::uint64_t> deadlineUs) override {
    keyDelivered_ = false;
    while (!quit_ && !keyDelivered_) {
      std::uint64_t now = nowUs();
      if (framePending() && now >= nextPresentUs()) {
        showFrame(*presented_);
        now = nowUs();
      }
      if (deadlineUs && now >= *deadlineUs) return;
      std::optional<std::uint64_t> wakeUs = deadlineUs;
      if (framePending()) wakeUs = std::min(wakeUs.value_or(UINT64_MAX), nextPresentUs());
      SDL_Event event;
      const int timeout = wakeUs ? timeoutMs(*wakeUs - now) : -1;
      if (SDL_WaitEventTimeout(&event, timeout) == 0) {
        if (waitFailed(timeout, nowUs() - now)) giveUp("waiting for events failed");
        continue;
      }
      handle(event, keyboard);
      while (SDL_PollEvent(&event)) handle(event, keyboard);
    }
  }

  bool quitRequested() const override { return quit_; }

  bool failed() const override { return failed_; }

  void presentNow(const Screen& screen, PixelRect area) override {
    pending_ = pending_.united(area);
    showFrame(screen);
  }

  const char* rendererName() const override { return frames_->name(); }

 private:
  // Rounded up, so that a wait never ends just short of its deadline and spins.
  static int timeoutMs(std::uint64_t us) {
    return static_cast<int>(std::min<std::uint64_t>((us + 999) / 1000, 1u << 30));
  }

  // The first frame goes out at once; later ones at most once per refresh.
  std::uint64_t nextPresentUs() const { return shown_ ? lastPresentUs_ + refreshPeriodUs_ : 0; }
  bool framePending() const { return !pending_.empty(); }

  void showFrame(const Screen& screen) {
    shown_ = &screen;
    frames_->show(screen.framebuffer(), pending_, Redraw::Changes);
    pending_ = {};
    lastPresentUs_ = nowUs();
  }

  // Says what went wrong in one line and ends the program.
  void giveUp(const char* what) {
    sayNoWindow(what);
    failed_ = true;
    quit_ = true;
  }

  void handle(const SDL_Event& event, Keyboard& keyboard) {
    switch (event.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_SYSWMEVENT:
        if (tellsWindowDestroyed(event, window_)) quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        handleWindowEvent(event.window.event);
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        showAgain();
        break;
      case SDL_KEYDOWN:
        handleKeyDown(event.key, keyboard);
        break;
      case SDL_TEXTINPUT:
        for (const KeyPress key : translateText(event.text.text)) deliver(key, keyboard);
        break;
      default:
        break;
    }
  }

  void handleWindowEvent(Uint8 windowEvent) {
    switch (windowEvent) {
      case SDL_WINDOWEVENT_CLOSE:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_EXPOSED:
        showAgain();
        break;
      default:
        break;
    }
  }

  // The last frame again, fitted to the window's size now.
  void showAgain() {
    if (shown_) frames_->show(shown_->framebuffer(), wholeScreen, Redraw::All);
  }

  void handleKeyDown(const SDL_KeyboardEvent& key, Keyboard& keyboard) {
    const KeyAction action = translateKeyDown(key.keysym.sym, key.keysym.mod,
                                              key.repeat ? KeyRepeat::Yes : KeyRepeat::No);
    switch (action.kind) {
      case KeyAction::Kind::Game:
        deliver(action.key, keyboard);
        break;
      case KeyAction::Kind::ToggleFullScreen:
        toggleFullScreen();
        break;
      case KeyAction::Kind::Ignore:
        break;
    }
  }

  void deliver(KeyPress key, Keyboard& keyboard) {
    keyboard.pressKey(key);
    keyDelivered_ = true;
  }

  // Full screen is asked for only where somebody can grant it, and cancelled where the window's
  // size has not changed soon after: SDL's idea of the window's size, which the picture is fitted
  // to, stays the size the window really has.
  void toggleFullScreen() {
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      SDL_SetWindowFullscreen(window_, 0);
      return;
    }
    if (fullScreenCanBeGranted(window_) && !enterFullScreen(window_, fullScreenAnswerLimitMs)) showAgain();
  }

  SDL_Window* window_ = nullptr;
  std::unique_ptr<FramePresenter> frames_;
  const Screen* shown_ = nullptr;      // the screen of the last frame shown
  const Screen* presented_ = nullptr;  // the screen of the last present
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::uint64_t refreshPeriodUs_ = 1000000 / fallbackRefreshHz;
  std::uint64_t lastPresentUs_ = 0;
  PixelRect pending_{};  // changed on the screen and not shown yet
  bool keyDelivered_ = false;
  bool quit_ = false;
  bool failed_ = false;
};

// The one line that says no display is available: what was tried where the environment names it,
// else SDL's reason.
void sayNoDisplay(const DisplayTargets& targets) {
#ifdef __linux__
  std::fprintf(stderr, "twelveballs: no display available (%s)\n", targets.whyNoDisplay().c_str());
#else
  (void)targets;
  sayNoWindow("no display available");
#endif
}

// SDL falls back on drivers that show nothing when no windowing system can be reached.
bool showsWindows(const char* driver) {
  if (!driver) return false;
  const std::string_view name(driver);
  return name != "offscreen" && name != "dummy" && name != "evdev";
}

std::unique_ptr<FramePresenter> makePresenter(SDL_Window* window, RendererChoice renderer) {
  if (renderer == RendererChoice::Software) {
    if (!SDL_GetWindowSurface(window)) return nullptr;
    return std::make_unique<SurfacePresenter>(window);
  }
  SDL_Renderer* sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!sdlRenderer) return nullptr;
  auto frames = std::make_unique<TexturePresenter>(sdlRenderer);
  if (!frames->ready()) return nullptr;
  return frames;
}

}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::open(RendererChoice renderer) {
  if (renderer == RendererChoice::Software) {
    // Without this, SDL puts even the window's own surface on an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else {
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  }
#ifdef __linux__
  // Only what the environment names is tried: trying more only adds the complaints of the
  // libraries tried to the one line that says no display is available.
  const DisplayTargets targets = displayTargets(displayEnvironment());
  if (!targets.anything()) {
    sayNoDisplay(targets);
    return nullptr;
  }
  if (*targets.videoDriver()) SDL_SetHint(SDL_HINT_VIDEODRIVER, targets.videoDriver());
#else
  const DisplayTargets targets{};  // the line gives SDL's reason
#endif
  // Before SDL starts: SDL keeps the handler it finds and puts it back when it quits.
  ignoreX11Errors();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    sayNoDisplay(targets);
    return nullptr;
  }
  if (const char* driver = SDL_GetCurrentVideoDriver(); !showsWindows(driver)) {
    SDL_SetError("only the '%s' video driver, which shows nothing", driver ? driver : "none");
    sayNoDisplay(targets);
    SDL_Quit();
    return nullptr;
  }
  SDL_Rect usable{0, 0, minimumWindowWidthPx, minimumWindowHeightPx};
  SDL_GetDisplayUsableBounds(0, &usable);
  const WindowSize size = defaultWindowSize(usable.w, usable.h);
  SDL_Window* window = SDL_CreateWindow(
      windowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.widthPx, size.heightPx,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    sayNoWindow("cannot open a window");
    SDL_Quit();
    return nullptr;
  }
  const WindowSize smallest = minimumWindowSize(usable.w, usable.h);
  SDL_SetWindowMinimumSize(window, smallest.widthPx, smallest.heightPx);
  showWindowIcon(window);
  std::unique_ptr<FramePresenter> frames = makePresenter(window, renderer);
  if (!frames) {
    sayNoWindow("cannot draw in the window");
    SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  auto backend = std::make_unique<SdlWindowBackend>(window, std::move(frames));
  SDL_StartTextInput();
  return backend;
}
