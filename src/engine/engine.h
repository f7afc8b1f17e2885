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
// The engine holds the keyboard (its traps say which command key starts at a boundary, and the
// engine marks when the program waits for a single key) and nothing of the screen.
//
// The engine knows no program. It is handed the context its routines take (the program, or a
// test's own small one) and remembers only how to start a routine of that type; a routine of any
// other type given to it later is refused when it would start (the run ends with a message).

#include <coroutine>
#include <cstdint>
#include <deque>
#include <optional>

#include "engine/routine.h"
#include "keyboard/keyboard.h"

class Clock;

// A wait that the engine keeps for a suspended routine (waits.h).
class Wait;

class Engine {
 public:
  static constexpr std::size_t stackRoom = 1000;

  // Runs routines that take `context`; both must outlive the engine.
  template <class Context>
  Engine(Context& context, Keyboard& keyboard)
      : context_(&context), makeRoutine_(&makeRoutineOf<Context>), keyboard_(keyboard), traps_(keyboard.traps()) {}
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Makes `entry` the running routine on an empty stack. Runs nothing yet.
  template <class Context>
  void start(RoutineFn<Context> entry) { startAt(entry); }
  // Where a return with no pending call continues (a new pass of the title loop).
  template <class Context>
  void setIdleRoutine(RoutineFn<Context> routine) { idleRoutine_ = routine; }

  struct Blocked {
    enum class Reason { Time, Input, Quit };
    Reason reason = Reason::Quit;
    std::uint64_t deadlineUs = 0;  // for Time: when the pause's last count falls due
  };
  // Runs routines until every one waits, for time (until deadlineUs) or for a key, or the program
  // has ended. The pauses count by `clock`.
  Blocked runUntilBlocked(Clock& clock);
  // Ends the program: every routine is destroyed.
  void stop();

  bool finished() const { return !current_.root; }
  std::size_t pendingDepth() const { return stack_.size(); }
  std::uint64_t boundaryCount() const { return boundaries_; }
  // What the running routine waits for right now, for tests and tools.
  enum class Waiting { Nothing, Pause, Key, Line };
  Waiting waiting() const;

  // --- For the awaitables of steps.h and waits.h only ---------------------------------------
  // A step boundary: true when a command key is to be started here (the caller then suspends
  // and calls interruptAt).
  bool boundary();
  void interruptAt(std::coroutine_handle<> leaf);
  void callAt(std::coroutine_handle<> leaf, OpaqueFunction callee);
  void waitAt(std::coroutine_handle<> leaf, Wait& wait);
  // Counts of a pause that fell due while the engine slept: boundaries at which no key was pending.
  void countBoundaries(std::uint64_t counts);
  // The keyboard the key wait polls.
  Keyboard& keyboard() { return keyboard_; }

 private:
  enum class Kind { Subroutine, Interruption };
  // A routine in suspension: its outermost coroutine (owned), the innermost one to resume, and
  // the wait it is in, if any.
  struct Suspended {
    Routine::Handle root{};
    std::coroutine_handle<> leaf{};
    Wait* wait = nullptr;
  };
  struct PendingCall {
    Suspended routine;
    Kind kind = Kind::Subroutine;
    int key = 0;
  };
  enum class Event { None, Interrupt, Call, Wait };

  // The routine `routine` (a RoutineFn of the context's type) made for the context; null when
  // `routine` is empty or of another type.
  template <class Context>
  static Routine::Handle makeRoutineOf(void* context, OpaqueFunction routine) {
    const auto function = routine.as<Routine(Context&)>();
    return function ? function(*static_cast<Context*>(context)).release() : Routine::Handle{};
  }

  // Marks on the keyboard whether a single key is awaited now, and gives `blocked`.
  Blocked blockedOn(Blocked blocked);
  void startAt(OpaqueFunction entry);
  // Makes `routine` the running one. Ends the run with a message when it cannot be started.
  void launch(OpaqueFunction routine);
  // Drops the oldest entry when the stack is full, so that one more fits.
  void makeRoom();
  void push(PendingCall call);
  void dropTop();
  void finish(Next next);
  void startPendingKey();
  static void destroy(Suspended& routine);

  void* context_ = nullptr;
  Routine::Handle (*makeRoutine_)(void* context, OpaqueFunction routine) = nullptr;
  Keyboard& keyboard_;
  KeyTraps& traps_;
  Suspended current_{};
  std::deque<PendingCall> stack_;
  OpaqueFunction idleRoutine_{};
  Event event_ = Event::None;
  OpaqueFunction callee_{};
  std::uint64_t boundaries_ = 0;
};
