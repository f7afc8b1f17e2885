// The game as a page: one program on the browser backend, run from animation frames.
//
// Nothing here ever blocks. A key going down on the canvas is translated and delivered to the
// display at once, and asks for an animation frame; a pause asks for one by a timer set for its
// next due count. On that frame the engine runs until it blocks again, the changed part of the
// screen is put on the canvas, what is new is told to a screen reader (pageNarration.h), and the
// frame returns. While the program waits for a key, nothing runs at all. When the program ends,
// the page says so and offers to start it again: a new program, without loading the page again.
//
// The page's buttons and taps (touch.js) come in through the same door as the keyboard:
// keyDown takes a DOM key name as a keydown gives it, from the canvas's key callback and from the
// page's scripts alike (pageBridge.h). After each run of the engine the page is told what the answer keys should
// offer, when that changed. A share code in the page's fragment is opened into its review
// (pageShare.h).
//
// The run is kept in the browser's storage as it goes (runKeeper.h): after each run of the engine
// that a key or anything but the timer brought, or after which the program waits for a key; at
// most every quarter second for the timer's; and whenever the page is hidden or left. At start-up, before the first frame, a kept
// run is brought back; the page's clock then goes on from the time the kept run stood at. When
// none can be, the program starts anew and one sentence says why. The run ends with the
// program: it is kept apart as the ended run, which the ended page offers to go back to.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "platform/web/browser/browserBackend.h"
#include "platform/web/browser/pageBridge.h"
#include "platform/web/browser/pageNarration.h"
#include "platform/web/browser/pageShare.h"
#include "platform/web/browserKeys.h"
#include "platform/web/frameSchedule.h"
#include "platform/web/inputMode.h"
#include "platform/web/keyBarReading.h"
#include "platform/web/keep/keptRunSentences.h"
#include "platform/web/keep/runKeeper.h"
#include "program/shell/program.h"
#include "state/sharedGameState.h"

namespace {

constexpr const char* canvasSelector = "#view";
constexpr const char* startAgainSelector = "#again";
// How often the timer's runs alone are kept.
constexpr std::uint64_t keepEveryUs = 250'000;

// The clock of one run of the engine on the page: its first reading, where the wait the program
// stands in takes the counts that fell due, is the run's time that the kept run notes; every
// later one, where pauses start, is the page's clock as it goes.
class LiveRunClock final : public Clock {
 public:
  // `pageClock` read `shiftUs` ahead of it.
  LiveRunClock(std::uint64_t startUs, Clock& pageClock, std::uint64_t shiftUs)
      : startUs_(startUs), pageClock_(pageClock), shiftUs_(shiftUs) {}
  std::uint64_t nowUs() override {
    if (first_) {
      first_ = false;
      return startUs_;
    }
    return std::max(startUs_, pageClock_.nowUs() + shiftUs_);
  }

 private:
  std::uint64_t startUs_;
  Clock& pageClock_;
  std::uint64_t shiftUs_;
  bool first_ = true;
};

class Page final : public PageRequests {
 public:
  void start() {
    narration_ = PageNarration{};
    pageShowKeepNotice(takeKeptRun());
    pageShowStarted();
    shownMode_.reset();
    showInputMode();
    share_.started(*program_, keeper_.lastShared());
    requestFrame();
  }

  void shareCodeArrived() override {
    if (!program_) return;  // the code waits for the next start
    share_.codeArrived(*program_);
    requestFrame();
  }
  void shareOpenAgreed() override {
    share_.openAgreed();
    requestFrame();
  }
  void shareOpenDeclined() override { share_.openDeclined(); }
  void keepRun() override {
    if (program_) writeRun();
  }
  void startAgain() override {
    if (!program_) start();
  }

  // A key going down, by its DOM name: from the canvas's keydown, the page's buttons and its
  // text field alike. Whether the browser's own action is to be prevented.
  bool keyDown(std::string_view key, BrowserKeyModifiers modifiers, KeyRepeat repeat) override {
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
  int tap(int xPx, int yPx) override {
    if (!program_) return 0;
    const int key = keyBarKeyAt(program_->display.framebuffer(), xPx, yPx);
    if (key != 0) keyDown("F" + std::to_string(key), {}, KeyRepeat::No);
    return key;
  }

  InputMode inputMode() const override {
    return program_ ? inputModeOf(program_->display.keyboard()) : InputMode::None;
  }

  void frame() {
    frameRequested_ = false;
    if (!program_) return;
    cancelTimer();
    const std::uint64_t now = nowUs();
    Engine::Blocked blocked = run(now);
    bool step = keeper_.lastRunWasStep();
    bool stored = false;
    while (blocked.reason != Engine::Blocked::Reason::Quit && share_.advance(*program_, stored)) {
      // The shared game stored between two runs is kept as its code (the game before the current).
      if (stored) keeper_.sharedGameStored(shareCodeOf(program_->state, program_->state.gameNo - 1).value_or(""));
      narration_.look(*program_);  // each screen on the way to a shared game's review
      // Each run at its own time: the opening's keys come as the program's pauses let them.
      blocked = run(nowUs());
      step = true;
    }
    if (blocked.reason == Engine::Blocked::Reason::Quit) {
      endRun();
      program_.reset();
      showInputMode();
      share_.ended();
      pageShowEnded();
      narration_.ended();
      return;
    }
    backend_.present(program_->display);
    narration_.afterRun(*program_);
    showInputMode();
    share_.showOffer(*program_);
    unwritten_ = true;
    // Once the program waits for a key, nothing moves it before the player does: kept now.
    if (step || blocked.reason != Engine::Blocked::Reason::Time || now >= writtenUs_ + keepEveryUs) writeRun();
    if (const auto delayMs = timerDelayMs(blocked, nowUs())) {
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
  // The page's clock, shifted to go on from a kept run's time.
  std::uint64_t nowUs() { return backend_.nowUs() + clockShiftUs_; }

  // One run of the engine at `now`, kept.
  Engine::Blocked run(std::uint64_t now) {
    keeper_.beforeRun(now);
    LiveRunClock clock(now, backend_, clockShiftUs_);
    const Engine::Blocked blocked = program_->engine.runUntilBlocked(clock);
    keeper_.afterRun(blocked);
    return blocked;
  }

  // A new program, the kept run brought back into it when there is one. Gives the sentence that
  // says why none came back or why none will be kept ("" when all is well).
  std::string_view takeKeptRun() {
    const auto fresh = [this] {
      program_ = std::make_unique<Program>();
      program_->boot();
      clockShiftUs_ = 0;
    };
    fresh();
    const KeptRun kept = pageReadKeptRun();
    keeping_ = kept.read != KeptRunRead::Refused;
    unwritten_ = false;
    writtenUs_ = 0;
    if (kept.read != KeptRunRead::Text) {
      keeper_.keepNew(*program_);
      return keeping_ ? "" : storageRefusedSentence;
    }
    const RunLogReading read = readRunLog(kept.text);
    if (read.log) {
      const std::uint64_t realUs = backend_.nowUs();
      if (const auto at = keeper_.resume(*program_, *read.log, realUs)) {
        clockShiftUs_ = *at - realUs;  // modulo 2^64: the clock reads *at now
        narration_.resumed(*program_, backToRunSentence(program_->state));
        return "";
      }
      fresh();
    }
    keeper_.keepNew(*program_);
    return read.problem == RunLogProblem::OtherVersion ? keptRunOtherVersionSentence : keptRunDamagedSentence;
  }

  void writeRun() {
    if (!keeping_ || !unwritten_) return;
    const KeepAnswer answer = pageKeepRun(writeRunLog(keeper_.log()));
    unwritten_ = false;
    writtenUs_ = nowUs();
    if (answer == KeepAnswer::Kept) return;
    keeping_ = false;
    pageShowKeepNotice(answer == KeepAnswer::Full ? storageFullSentence : storageRefusedSentence);
  }

  // The run that ended is kept apart, as it stood before the run of the engine that ended it.
  void endRun() {
    keeper_.stop(*program_);
    if (!keeping_) return;
    RunLog ended = keeper_.log();
    ended.onTimeRunsAfter = 0;
    if (!ended.steps.empty()) {
      ended.onTimeRunsAfter = ended.steps.back().onTimeRunsBefore;
      ended.steps.pop_back();
    }
    pageEndKeptRun(writeRunLog(ended));
  }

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
  RunKeeper keeper_;                // what the browser keeps of the run
  std::uint64_t clockShiftUs_ = 0;  // added to the backend's clock (modulo 2^64)
  bool keeping_ = false;            // the browser takes the run
  bool unwritten_ = false;          // the run has moved on since it was last written
  std::uint64_t writtenUs_ = 0;
  PageNarration narration_;  // what a screen reader is told
  PageShare share_;           // a shared game to open, and what the page offers to share
  bool frameRequested_ = false;
  long timer_ = 0;
  std::optional<InputMode> shownMode_;  // what the page was last told
};

Page page;

}  // namespace

int main() {
  pageConnect(page);
  emscripten_set_keydown_callback(canvasSelector, &page, EM_FALSE, &Page::onKeyDown);
  emscripten_set_click_callback(startAgainSelector, &page, EM_FALSE, &Page::onStartAgain);
  page.start();
  return 0;  // the page lives on: its callbacks run the game
}
