// The game as a page: one program on the browser backend, run from animation frames.
//
// Nothing here ever blocks. A key going down on the canvas is translated and delivered to the
// display at once, and asks for an animation frame; a pause asks for one by a timer set for its
// next due count. On that frame the engine runs until it blocks again, the changed part of the
// screen is put on the canvas, what is new is told to a screen reader (pageNarration.h), and the
// frame returns: the narrator and the opening of a shared game hang off the hook after each run
// of the engine (engine/afterRun.h), as they do on the window. While the program waits for a key,
// nothing runs at all. When the program ends,
// the page says so and offers to start it again: a new program, without loading the page again.
//
// The page's buttons and taps (touch.js) come in through the same door as the keyboard:
// pageKeyDown takes a DOM key name as a keydown gives it, and the canvas's key callback calls
// the same function. After each run of the engine the page is told what the answer keys should
// offer, when that changed. A share code in the page's fragment is opened into its review
// (pageShare.h).
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/web/browser/browserBackend.h"
#include "platform/web/browser/pageCalls.h"
#include "platform/web/browser/pageNarration.h"
#include "platform/web/browser/pageShare.h"
#include "platform/web/browser/touchCalls.h"
#include "platform/web/browserKeys.h"
#include "platform/web/frameSchedule.h"
#include "platform/web/inputMode.h"
#include "platform/web/keyBarReading.h"
#include "program/shell/program.h"

namespace {

constexpr const char* canvasSelector = "#view";
constexpr const char* startAgainSelector = "#again";

class Page {
 public:
  // With no program: at load, and once the program has ended (what hangs off its engine is gone).
  void start() {
    program_ = std::make_unique<Program>();
    program_->boot();
    narration_.emplace(*program_);
    pageShowStarted();
    shownMode_.reset();
    showInputMode();
    share_.started(*program_);
    requestFrame();
  }

  void shareCodeArrived() {
    if (!program_) return;  // the code waits for the next start
    share_.codeArrived(*program_);
    requestFrame();
  }
  void shareOpenAgreed() {
    if (!program_) return;
    share_.openAgreed(*program_);
    requestFrame();
  }
  void shareOpenDeclined() { share_.openDeclined(); }

  // A key going down, by its DOM name: from the canvas's keydown, the page's buttons and its
  // text field alike. Whether the browser's own action is to be prevented.
  bool keyDown(std::string_view key, BrowserKeyModifiers modifiers, KeyRepeat repeat) {
    if (!program_) return false;
    const BrowserKeyAction action = translateBrowserKey(key, modifiers, repeat);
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

  // A tap on the screen at (x, y) in screen pixels: on a legend of the key bar as it is drawn
  // now, that command key goes down. Gives the key's number, 0 when the tap hit no legend.
  int tap(int xPx, int yPx) {
    if (!program_) return 0;
    const int key = keyBarKeyAt(program_->display.framebuffer(), xPx, yPx);
    if (key != 0) keyDown("F" + std::to_string(key), {}, KeyRepeat::No);
    return key;
  }

  InputMode inputMode() const {
    return program_ ? inputModeOf(program_->display.keyboard(), program_->engine) : InputMode::None;
  }

  void frame() {
    frameRequested_ = false;
    if (!program_) return;
    cancelTimer();
    const Engine::Blocked blocked = program_->engine.runUntilBlocked(backend_);
    if (blocked.reason == Engine::Blocked::Reason::Quit) {
      share_.ended();  // before the program whose engine its opening hangs off
      narration_.reset();
      program_.reset();
      showInputMode();
      pageShowEnded();
      PageNarration::ended();
      return;
    }
    backend_.present(program_->display);
    narration_->frameEnded();
    showInputMode();
    share_.showOffer(*program_);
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
    const bool prevented = static_cast<Page*>(page)->keyDown(
        event->key, {event->ctrlKey != 0, event->altKey != 0, event->metaKey != 0},
        event->repeat ? KeyRepeat::Yes : KeyRepeat::No);
    return prevented ? EM_TRUE : EM_FALSE;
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

  void showInputMode() {
    const InputMode mode = inputMode();
    if (shownMode_ == mode) return;
    shownMode_ = mode;
    pageShowInputMode(mode);
  }

  std::unique_ptr<Program> program_;  // none once the program has ended
  BrowserBackend backend_;
  std::optional<PageNarration> narration_;  // what a screen reader is told, while there is a program
  PageShare share_;           // a shared game to open, and what the page offers to share
  bool frameRequested_ = false;
  long timer_ = 0;
  std::optional<InputMode> shownMode_;  // what the page was last told
};

Page page;

}  // namespace

// For the page's scripts: touch.js sends keys and taps and asks what to offer; share.js says
// that a code has come (in the page's fragment or pasted), and whether the player agreed to open
// the one asked about.
extern "C" {
EMSCRIPTEN_KEEPALIVE int pageKeyDown(const char* key, int ctrl, int alt, int meta, int repeat) {
  return page.keyDown(key, {ctrl != 0, alt != 0, meta != 0}, repeat != 0 ? KeyRepeat::Yes : KeyRepeat::No);
}
EMSCRIPTEN_KEEPALIVE int pageTapScreen(int xPx, int yPx) { return page.tap(xPx, yPx); }
EMSCRIPTEN_KEEPALIVE int pageInputMode() { return static_cast<int>(page.inputMode()); }
EMSCRIPTEN_KEEPALIVE void gameShareCodeArrived() { page.shareCodeArrived(); }
EMSCRIPTEN_KEEPALIVE void gameShareOpenAgreed() { page.shareOpenAgreed(); }
EMSCRIPTEN_KEEPALIVE void gameShareOpenDeclined() { page.shareOpenDeclined(); }
}

int main() {
  emscripten_set_keydown_callback(canvasSelector, &page, EM_FALSE, &Page::onKeyDown);
  emscripten_set_click_callback(startAgainSelector, &page, EM_FALSE, &Page::onStartAgain);
  page.start();
  return 0;  // the page lives on: its callbacks run the game
}
