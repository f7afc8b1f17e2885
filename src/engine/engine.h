#pragma once
// The pending-call engine.
//
// One routine runs at a time. Beneath it lies the one stack of pending calls: each entry is a
// suspended routine and its kind, a subroutine call (resumed at the step after the call) or a
// command-key interruption (resumed at the interrupted step, not yet carried out, naming its key).
//
// Every step of a routine is a `co_await` on an awaitable from Steps (steps.h). The awaitable
// first takes a step boundary: if a command key is pending and not held, the routine is suspended
// before the step, an interruption entry holding it is pushed and the key's handler starts. Only
// then, when the routine runs on, is the step carried out. The three waits (a counted pause, a key
// wait, a line of input) are kept by the engine itself. It runs until every routine waits and
// says what for (time, until the deadline it gives, or a key); the platform then blocks or
// sets its timer, and the engine credits the counts of a pause that fell due meanwhile. The loops
// belong to the platforms (platform/loop/blockingLoop.h, the page's webMain.cpp).
//
// The engine runs everything from one loop (a trampoline): a continuation destroys the finished
// routine and starts the next one from the loop, so chains never grow the native stack. The
// stack of pending calls has room for `stackRoom` entries; a push beyond it drops the oldest.
//
// The engine holds the keyboard (its traps say which command key starts at a boundary) and
// nothing of the screen. Whether the program waits for a single key is `waiting()`.
//
// The engine knows no program. `EngineOf<Context>` is made for the context its routines take (the
// program, or a test's own small one) and keeps every routine it is to start later (a key's
// handler, the idle routine) as a routine of that context: one of another context does not
// compile, so nothing is checked when a routine starts. `Engine`, the part that runs them, is what
// the platforms and the waits see.

#include <array>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/routine.h"
#include "keyboard/keyboard.h"

class Clock;

// A wait that the engine keeps for a suspended routine (waits.h).
class Wait;
// What is done after each run of the engine (afterRun.h).
class AfterRun;

// What the engine is doing, for those who read the screen from outside the routines (the
// narrator): how far it has come, and whether it waits for a single key.
struct Progress {
  std::uint64_t steps = 0;   // the step boundaries it has taken so far
  bool waitsForKey = false;  // it waits for a key (not for a line, nor in a pause)
};

class Engine {
 public:
  static constexpr std::size_t stackRoom = 1000;

  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  struct Blocked {
    enum class Reason { Time, Input, Quit };
    Reason reason = Reason::Quit;
    std::uint64_t deadlineUs = 0;  // for Time: when the pause's last count falls due
  };
  // Runs routines until every one waits, for time (until deadlineUs) or for a key, or the program
  // has ended. The pauses count by `clock`. Each time every routine waits, the hooks after a run
  // are called (afterRun.h); when one of them delivered input, the routines run again.
  Blocked runUntilBlocked(Clock& clock);
  // Ends the program: every routine is destroyed.
  void stop();

  bool finished() const { return !current_.root; }
  std::size_t pendingDepth() const { return stack_.size(); }
  // How many pending calls the full stack has dropped so far, the oldest first each time.
  std::uint64_t droppedCalls() const { return dropped_; }
  std::uint64_t boundaryCount() const { return boundaries_; }
  // What the running routine waits for right now, for tests and tools.
  enum class Waiting { Nothing, Pause, Key, Line };
  Waiting waiting() const;
  Progress progress() const { return {boundaries_, waiting() == Waiting::Key}; }

  // A routine as seen from outside, read-only: what made it, how far it came, how it is held.
  enum class Held { Running, Subroutine, Interruption };
  struct RoutineView {
    Held held = Held::Running;
    int key = 0;                // for an interruption: the F key whose handler it waits beneath
    RoutineId root = nullptr;   // the routine function that made its outermost coroutine
    std::uint64_t steps = 0;    // the step boundaries it has taken (a pause's counts included)
    Waiting waits = Waiting::Nothing;  // the wait it stands in, if any
    int countsLeft = 0;         // in a pause: the counts still to come
    // What it has seen: a hash of the result of every step it took (a test, a key, a line), in
    // order. Two routines made by one function that took as many steps and saw the same stand at
    // the same place with the same locals.
    std::uint64_t seen = 0;
    bool operator==(const RoutineView&) const = default;
  };
  // For a run brought back by a shorter way than it came (the page's kept run): the boundaries
  // taken so far become `total`, as if the missing ones had passed with no key pending. False,
  // changing nothing, when more than `total` have already been taken.
  bool catchUpBoundaries(std::uint64_t total);
  // For the same: while a run is rebuilt, the stack takes one entry beyond its room, so that a
  // full stack can be built again under the one entry a rebuilding key leaves on top for a moment.
  // Set back with the stack within its room (false, changing nothing, when it is not).
  bool roomForRebuilding(bool oneMore);
  // The pending calls, the oldest first, and the running routine.
  std::vector<RoutineView> pendingCalls() const;
  RoutineView running() const;

  // --- For the awaitables of steps.h and waits.h only ---------------------------------------
  // A step boundary: true when a command key is to be started here (the caller then suspends
  // and calls interruptAt).
  bool boundary();
  void interruptAt(std::coroutine_handle<> leaf);
  void callAt(std::coroutine_handle<> leaf, Routine::Handle callee);
  void waitAt(std::coroutine_handle<> leaf, Wait& wait);
  // A step of the running routine gave `bytes` (steps.h): it is added to what the routine saw.
  void noteSeen(std::string_view bytes);
  // Counts of a pause that fell due while the engine slept: boundaries at which no key was pending.
  void countBoundaries(std::uint64_t counts);
  // The keyboard the key wait polls.
  Keyboard& keyboard() { return keyboard_; }

 protected:
  // The keyboard must outlive the engine.
  explicit Engine(Keyboard& keyboard) : keyboard_(keyboard), traps_(keyboard.traps()) {}
  ~Engine();
  // Makes `entry`, a routine made and not yet run, the running routine on an empty stack.
  void startAt(Routine::Handle entry);

 private:
  friend class AfterRun;
  // The routines run until every one waits or the program has ended, once.
  Blocked runOnce(Clock& clock);
  // The handler bound to F `key`, made for the context; none when no handler is bound.
  virtual Routine::Handle makeHandler(int key) = 0;
  // The idle routine, made for the context; none when there is none.
  virtual Routine::Handle makeIdleRoutine() = 0;

  enum class Kind { Subroutine, Interruption };
  // A routine in suspension: its outermost coroutine (owned), the innermost one to resume, and
  // the wait it is in, if any.
  struct Suspended {
    Routine::Handle root{};
    std::coroutine_handle<> leaf{};
    Wait* wait = nullptr;
    std::uint64_t steps = 0;  // the boundaries it took while it ran
    std::uint64_t seen = seenBasis;  // what its steps gave (RoutineView::seen)
  };
  struct PendingCall {
    Suspended routine;
    Kind kind = Kind::Subroutine;
    int key = 0;
  };
  enum class Event { None, Interrupt, Call, Wait };
  static constexpr std::uint64_t seenBasis = 14695981039346656037ull;  // FNV-1a, 64 bits

  // Makes `routine`, made and not yet run, the running one.
  void launch(Routine::Handle routine);
  // Drops the oldest entry when the stack is full, so that one more fits.
  void makeRoom();
  void push(PendingCall call);
  void dropTop();
  void finish(Routine::Ending ending);
  void startPendingKey();
  static void destroy(Suspended& routine);
  static RoutineView viewOf(const Suspended& routine, Held held, int key);

  Keyboard& keyboard_;
  KeyTraps& traps_;
  Suspended current_{};
  std::deque<PendingCall> stack_;
  std::size_t room_ = stackRoom;
  Event event_ = Event::None;
  Routine::Handle callee_{};
  std::uint64_t boundaries_ = 0;
  std::uint64_t dropped_ = 0;
  std::vector<AfterRun*> afterRuns_;  // in the order they were made
};

// The engine of the routines of one context: the key handlers and the idle routine it keeps are
// routines of that context, and so is every routine it makes.
template <class Context>
class EngineOf final : public Engine {
 public:
  // Runs routines that take `context`; both must outlive the engine.
  EngineOf(Context& context, Keyboard& keyboard) : Engine(keyboard), context_(context) {}

  // Makes `entry` the running routine on an empty stack. Runs nothing yet.
  void start(RoutineFn<Context> entry) { startAt(make(entry)); }
  // Where a return with no pending call continues (a new pass of the title loop).
  void setIdleRoutine(RoutineFn<Context> routine) { idleRoutine_ = routine; }
  // What F `n` starts when its trap lets it (none: an armed key that does nothing); n outside
  // 1..10 is ignored.
  void bindKey(int n, RoutineFn<Context> handler) {
    if (KeyTraps::valid(n)) handlers_[static_cast<std::size_t>(n - 1)] = handler;
  }

  // A routine of another context is refused where it is handed over.
  template <class Other>
  void start(RoutineFn<Other>) {
    static_assert(detail::neverTrue<Other>, "the engine starts only routines of its own context");
  }
  template <class Other>
  void setIdleRoutine(RoutineFn<Other>) {
    static_assert(detail::neverTrue<Other>, "the engine starts only routines of its own context");
  }

  // `routine` made for the context, not yet run (for a call, by Steps).
  Routine::Handle make(RoutineFn<Context> routine) {
    if (!routine) return {};
    const Routine::Handle made = routine(context_).release();
    made.promise().madeBy = routineId(routine);
    return made;
  }

 private:
  Routine::Handle makeHandler(int key) override { return make(handlers_[static_cast<std::size_t>(key - 1)]); }
  Routine::Handle makeIdleRoutine() override { return make(idleRoutine_); }

  Context& context_;
  std::array<RoutineFn<Context>, KeyTraps::count> handlers_{};
  RoutineFn<Context> idleRoutine_ = nullptr;
};
