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
// keyDown takes a DOM key name as a keydown gives it, from the canvas's key callback and from the
// page's scripts alike (pageBridge.h). After each run of the engine the page is told what the
// answer keys should offer, when that changed. A share code in the page's fragment is opened into
// its review (pageShare.h).
//
// The run is kept in the browser's storage as it goes (keep/runKeeper.h): after each frame whose
// runs a key or anything but the timer brought, or after which the program waits for a key; at
// most every quarter second for the timer's; and whenever the page is hidden or left. At
// start-up, before the first frame, a kept run is brought back; the page's clock then goes on
// from the time the kept run stood at. When none can be, the program starts anew and one sentence
// says why. The run ends with the program: it is kept apart as the ended run, which the ended
// page offers to go back to.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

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
#include "platform/web/keep/keptRunSentences.h"
#include "platform/web/keep/runKeeper.h"
#include "platform/web/keyBarReading.h"
#include "program/shell/program.h"

namespace {

constexpr const char* canvasSelector = "#view";
constexpr const char* startAgainSelector = "#again";
// How often the timer's runs alone are kept.
constexpr std::uint64_t keepEveryUs = 250'000;

// The backend's clock, shifted to go on from a kept run's time (modulo 2^64). While held (one
// run of the engine) it gives the time it was held at: a run reads the clock at every step of
// every routine, and each read would cross into the browser (performance.now()), which at the
// first frame's thousands of steps cost milliseconds; a run lasts far less than any pause.
class ShiftedClock final : public Clock {
 public:
  explicit ShiftedClock(Clock& clock) : clock_(clock) {}
  std::uint64_t nowUs() override { return heldUs_ ? *heldUs_ : clock_.nowUs() + shiftUs; }
  std::uint64_t shiftUs = 0;

  // Holds the clock for one run of the engine, while it lives.
  class Hold {
   public:
    explicit Hold(ShiftedClock& clock) : clock_(clock) { clock_.heldUs_ = clock_.clock_.nowUs() + clock_.shiftUs; }
    ~Hold() { clock_.heldUs_.reset(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    ShiftedClock& clock_;
  };

 private:
  Clock& clock_;
  std::optional<std::uint64_t> heldUs_;
};

class Page final : public PageRequests {
 public:
  // With no program: at load, and once the program has ended (what hangs off its engine is gone).
  void start() {
    const std::string_view notice = takeKeptRun();
    narration_.emplace(*program_);  // after the kept run came back: it is not narrated again
    if (resumed_) narration_->resumed(backToRunSentence(program_->state));
    pageShowKeepNotice(notice);
    pageShowStarted();
    shownMode_.reset();
    showInputMode();
    share_.started(*program_, keeper_.lastShared());
    // What the first frame shows is told to a screen reader once the frame is out (the live
    // region speaks nothing before the page has loaded anyway), unless a shared game opens in it:
    // then each of the frame's runs of the engine is looked at as it ends.
    const bool lookLater = !share_.opening();
    if (lookLater) narration_->deferLook();
    frame();  // the first frame at once, not an animation frame later
    if (lookLater && program_) emscripten_request_animation_frame(&Page::onFirstFrameShown, this);
  }

  void shareCodeArrived() override {
    if (!program_) return;  // the code waits for the next start
    share_.codeArrived(*program_);
    requestFrame();
  }
  // The code the tab kept comes as it would have at the start: the kept run's own shared game
  // is let go (the page was loaded again at it).
  void shareKeptCodeArrived() override {
    if (!program_) return;
    share_.codeArrived(*program_, keeper_.lastShared());
    requestFrame();
  }
  void shareOpenAgreed() override {
    if (!program_) return;
    share_.openAgreed(*program_);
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
    return program_ ? inputModeOf(program_->display.keyboard(), program_->engine) : InputMode::None;
  }

  void frame() {
    frameRequested_ = false;
    if (!program_) return;
    cancelTimer();
    narration_->lookNow();  // a look deferred sees the screen before this frame's runs
    const std::uint64_t stepsBefore = keeper_.log().steps.size();
    KeptRunClock clock(keeper_, clock_, [this] { return share_.takeStored(*program_); });
    const Engine::Blocked blocked = [&] {
      const ShiftedClock::Hold held(clock_);
      return program_->engine.runUntilBlocked(clock);
    }();
    if (blocked.reason == Engine::Blocked::Reason::Quit) {
      endRun();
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
    share_.keepPending();
    unwritten_ = true;
    // Once the program waits for a key, nothing moves it before the player does: kept now.
    const bool step = keeper_.log().steps.size() != stepsBefore;
    const std::uint64_t now = clock_.nowUs();
    if (step || blocked.reason != Engine::Blocked::Reason::Time || now >= writtenUs_ + keepEveryUs) writeRun();
    if (const auto delayMs = timerDelayMs(blocked, clock_.nowUs())) {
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
  // In the rendering of the first frame: the deferred look comes in a task after it.
  static EM_BOOL onFirstFrameShown(double, void* page) {
    emscripten_set_timeout(&Page::onLookNow, 0, page);
    return EM_FALSE;
  }
  static void onLookNow(void* page) {
    auto* self = static_cast<Page*>(page);
    if (self->narration_) self->narration_->lookNow();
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
  // A new program, the kept run brought back into it when there is one. Gives the sentence that
  // says why none came back or why none will be kept ("" when all is well).
  std::string_view takeKeptRun() {
    const auto fresh = [this] {
      program_ = std::make_unique<Program>();
      program_->boot();
      clock_.shiftUs = 0;
    };
    fresh();
    resumed_ = false;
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
        clock_.shiftUs = *at - realUs;  // modulo 2^64: the clock reads *at now
        resumed_ = true;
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
    writtenUs_ = clock_.nowUs();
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
  ShiftedClock clock_{backend_};  // the engine's, through the keeper's
  RunKeeper keeper_;              // what the browser keeps of the run
  bool resumed_ = false;          // the program is a kept run brought back
  bool keeping_ = false;          // the browser takes the run
  bool unwritten_ = false;        // the run has moved on since it was last written
  std::uint64_t writtenUs_ = 0;
  std::optional<PageNarration> narration_;  // what a screen reader is told, while there is a program
  PageShare share_;           // a shared game to open, and what the page offers to share
  bool frameRequested_ = false;
  long timer_ = 0;
  std::optional<InputMode> shownMode_;  // what the page was last told
};

Page page;

}  // namespace

// The page's start, called once the runtime is ready (bridge.js). It is no main(): the runtime
// ends a main() that returns by throwing an exception, in the task of the first frame, which cost
// the page a millisecond before that frame reached the screen. The page lives on after it: its
// callbacks run the game.
extern "C" EMSCRIPTEN_KEEPALIVE void gameStartPage() {
  pageConnect(page);
  emscripten_set_keydown_callback(canvasSelector, &page, EM_FALSE, &Page::onKeyDown);
  emscripten_set_click_callback(startAgainSelector, &page, EM_FALSE, &Page::onStartAgain);
  page.start();
}
