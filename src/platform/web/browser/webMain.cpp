// The game as a page: one program on the browser backend, run from animation frames.
//
// Nothing here ever blocks. A key going down on the canvas is translated and delivered to the
// display at once, and asks for an animation frame; a pause asks for one by a timer set for its
// next due count. On that frame the engine runs until it blocks again, the changed part of the
// screen is put on the canvas, and the frame returns. While the program waits for a key, nothing
// runs at all. When the program ends, the page says so and offers to start it again: a new
// program, without loading the page again.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <memory>

#include "platform/web/browser/browserBackend.h"
#include "platform/web/browser/pageCalls.h"
#include "platform/web/browserKeys.h"
#include "platform/web/frameSchedule.h"
#include "shell/program.h"

namespace {

constexpr const char* canvasSelector = "#view";
constexpr const char* startAgainSelector = "#again";

class Page {
 public:
  void start() {
    program_ = std::make_unique<Program>();
    program_->boot();
    pageShowStarted();
    requestFrame();
  }

  bool keyDown(const EmscriptenKeyboardEvent& event) {
    if (!program_) return false;
    const BrowserKeyAction action =
        translateBrowserKey(event.key, {event.ctrlKey != 0, event.altKey != 0, event.metaKey != 0},
                            event.repeat ? KeyRepeat::Yes : KeyRepeat::No);
    switch (action.kind) {
      case BrowserKeyAction::Kind::Game:
        program_->display.pressKey(action.key);
        requestFrame();
        break;
      case BrowserKeyAction::Kind::ToggleFullScreen:
        pageToggleFullScreen();
        break;
      case BrowserKeyAction::Kind::Swallow:
      case BrowserKeyAction::Kind::LeaveToBrowser:
        break;
    }
    return action.prevented();
  }

  void frame() {
    frameRequested_ = false;
    if (!program_) return;
    cancelTimer();
    const Engine::Blocked blocked = program_->engine.runUntilBlocked(backend_);
    if (blocked.reason == Engine::Blocked::Reason::Quit) {
      program_.reset();
      pageShowEnded();
      return;
    }
    backend_.present(program_->display);
    if (const auto delayMs = timerDelayMs(blocked, backend_.nowUs())) {
      timer_ = emscripten_set_timeout(&Page::onTimer, *delayMs, this);
    }
  }

  void requestFrame() {
    if (frameRequested_) return;
    frameRequested_ = true;
    emscripten_request_animation_frame(&Page::onFrame, this);
  }

  static EM_BOOL onFrame(double, void* page) {
    static_cast<Page*>(page)->frame();
    return EM_FALSE;  // one frame, not a loop
  }
  static void onTimer(void* page) {
    auto* self = static_cast<Page*>(page);
    self->timer_ = 0;
    self->requestFrame();
  }
  static EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* event, void* page) {
    return static_cast<Page*>(page)->keyDown(*event) ? EM_TRUE : EM_FALSE;
  }
  static EM_BOOL onStartAgain(int, const EmscriptenMouseEvent*, void* page) {
    auto* self = static_cast<Page*>(page);
    if (!self->program_) self->start();
    return EM_TRUE;
  }

 private:
  void cancelTimer() {
    if (timer_ != 0) emscripten_clear_timeout(timer_);
    timer_ = 0;
  }

  std::unique_ptr<Program> program_;  // none once the program has ended
  BrowserBackend backend_;
  bool frameRequested_ = false;
  long timer_ = 0;
};

Page page;

}  // namespace

int main() {
  emscripten_set_keydown_callback(canvasSelector, &page, EM_FALSE, &Page::onKeyDown);
  emscripten_set_click_callback(startAgainSelector, &page, EM_FALSE, &Page::onStartAgain);
  page.start();
  return 0;  // the page lives on: its callbacks run the game
}
