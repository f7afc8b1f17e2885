// The pending-call engine, driven with small routines of its own on the headless backend. The
// routines run in a tiny program of the tests' own: the engine knows no other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/afterRun.h"
#include "engine/engine.h"
#include "engine/steps.h"
#include "platform/headless/headlessBackend.h"
#include "platform/loop/blockingLoop.h"
#include "display/display.h"

namespace {

// What the routines below run in: a display, an engine, their steps and a few fields.
struct TinyProgram {
  Display display;
  EngineOf<TinyProgram> engine{*this, display.keyboard()};
  StepsOf<TinyProgram> ops{engine, display};
  std::string key;   // the key a key wait gave
  std::string line;  // the line a line wait gave
  int field = 0;     // changed by a handler at a step boundary
};

std::vector<std::string> events;
std::vector<std::size_t> depths;

void note(TinyProgram& program, const std::string& what) {
  events.push_back(what);
  depths.push_back(program.engine.pendingDepth());
}

// Counts live coroutine frames, to prove that dropped routines are destroyed and never run on.
struct Counted {
  static inline int alive = 0;
  Counted() { ++alive; }
  ~Counted() { --alive; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
};

Routine quitting(TinyProgram&) { co_return Next::quit(); }

// The interrupted activity: a step, a pause of 10 counts, a step, then it ends the program.
Routine activity(TinyProgram& p) {
  Counted counted;
  co_await p.ops.step([&] { note(p, "a1"); });
  co_await p.ops.pause(10);
  co_await p.ops.step([&] { note(p, "a2"); });
  co_return Next::quit();
}

// A routine that notes its label in one step and returns.
template <const char* label>
Routine noteAndReturn(TinyProgram& p) {
  co_await p.ops.step([&] { note(p, label); });
  co_return Next::ret();
}
constexpr char hLabel[] = "h";
constexpr char h1Label[] = "h1";
constexpr char h3Label[] = "h3";
constexpr char restartLabel[] = "restart";
constexpr RoutineFn<TinyProgram> returningHandler = noteAndReturn<hLabel>;
constexpr RoutineFn<TinyProgram> handlerOne = noteAndReturn<h1Label>;
constexpr RoutineFn<TinyProgram> handlerThree = noteAndReturn<h3Label>;
constexpr RoutineFn<TinyProgram> restartPoint = noteAndReturn<restartLabel>;

Routine pausingSubroutine(TinyProgram& p) {
  Counted counted;
  co_await p.ops.step([&] { note(p, "sub"); });
  co_await p.ops.pause(10);
  co_await p.ops.step([&] { note(p, "sub after pause"); });
  co_return Next::ret();
}

Routine callingActivity(TinyProgram& p) {
  co_await p.ops.call(pausingSubroutine);
  co_await p.ops.step([&] { note(p, "after call"); });
  co_return Next::quit();
}

Routine restartingHandler(TinyProgram& p) {
  co_await p.ops.step([&] { note(p, "h"); });
  co_return Next::restartAt(restartPoint);
}

Routine continuedStep(TinyProgram& p) {
  co_await p.ops.step([&] { note(p, "continued"); });
  co_await p.ops.pause(4);
  co_return Next::ret();
}

Routine continuingHandler(TinyProgram& p) {
  co_await p.ops.step([&] { note(p, "h"); });
  co_return Next::into(continuedStep);
}

// A handler that re-arms its own key at its first step, then pauses.
Routine rearmingHandler(TinyProgram& p) {
  co_await p.ops.step([&] {
    p.display.traps().arm(1);
    note(p, "h");
  });
  co_await p.ops.pause(10);
  co_return Next::ret();
}

// A handler that does not re-arm: its key stays held until its entry is removed.
Routine holdingHandler(TinyProgram& p) {
  co_await p.ops.step([&] { note(p, "h"); });
  co_await p.ops.pause(10);
  co_return Next::ret();
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    events.clear();
    depths.clear();
    Counted::alive = 0;
    program.engine.setIdleRoutine(quitting);
  }
  void bind(int key, RoutineFn<TinyProgram> handler) {
    program.display.traps().arm(key);
    program.engine.bindKey(key, handler);
  }
  void pressF(int key) { program.display.pressKey(KeyPress::functionKey(key)); }
  bool keyAwaited() const { return program.engine.waiting() == Engine::Waiting::Key; }
  Engine::Blocked settle() { return program.engine.runUntilBlocked(backend); }
  // Lets the pause the program is blocked in run to its end.
  Engine::Blocked finishPause(const Engine::Blocked& blocked) {
    backend.setNowUs(blocked.deadlineUs);
    return settle();
  }
  void runToEnd() {
    for (int i = 0; i < 1000 && !program.engine.finished(); ++i) {
      const Engine::Blocked blocked = settle();
      if (blocked.reason == Engine::Blocked::Reason::Time) backend.setNowUs(blocked.deadlineUs);
    }
    ASSERT_TRUE(program.engine.finished());
  }

  TinyProgram program;
  HeadlessBackend backend;
};

using Strings = std::vector<std::string>;
using Depths = std::vector<std::size_t>;

TEST_F(EngineTest, InterruptionRunsTheHandlerAndResumesTheInterruptedPause) {
  bind(1, returningHandler);
  program.engine.start(activity);
  Engine::Blocked blocked = settle();
  ASSERT_EQ(blocked.reason, Engine::Blocked::Reason::Time);
  EXPECT_EQ(blocked.deadlineUs, 10 * countPeriodUs);

  backend.setNowUs(4 * countPeriodUs);  // four counts have passed
  pressF(1);
  blocked = settle();
  EXPECT_EQ(events, (Strings{"a1", "h"}));
  EXPECT_EQ(depths, (Depths{0, 1}));
  // The rest of the same pause: six counts from now.
  ASSERT_EQ(blocked.reason, Engine::Blocked::Reason::Time);
  EXPECT_EQ(blocked.deadlineUs, 10 * countPeriodUs);
  finishPause(blocked);
  EXPECT_EQ(events, (Strings{"a1", "h", "a2"}));
  EXPECT_TRUE(program.engine.finished());
  EXPECT_EQ(Counted::alive, 0);
}

// A pause of as many counts as the field says, between two noted steps.
Routine fieldLongPause(TinyProgram& p) {
  co_await p.ops.step([&] { note(p, "before"); });
  co_await p.ops.pause(p.field);
  co_await p.ops.step([&] { note(p, "after"); });
  co_return Next::quit();
}

// A pause of n counts ends at its nth count and not a microsecond before, however the clock
// moves up to it: count by count, or just short of each count.
TEST_F(EngineTest, APauseEndsAtItsLastCountAndNotBefore) {
  for (const int counts : {1, 2, 3, 10}) {
    SCOPED_TRACE("a pause of " + std::to_string(counts));
    events.clear();
    depths.clear();
    program.field = counts;
    const std::uint64_t startUs = backend.nowUs();
    program.engine.start(fieldLongPause);
    Engine::Blocked blocked = settle();
    for (int count = 1; count <= counts; ++count) {
      ASSERT_EQ(blocked.reason, Engine::Blocked::Reason::Time) << "count " << count;
      EXPECT_EQ(blocked.deadlineUs, startUs + static_cast<std::uint64_t>(counts) * countPeriodUs);
      backend.setNowUs(startUs + count * countPeriodUs - 1);
      blocked = settle();
      EXPECT_EQ(events, Strings{"before"}) << "just short of count " << count;
      backend.setNowUs(startUs + count * countPeriodUs);
      blocked = settle();
      EXPECT_EQ(events, (count < counts ? Strings{"before"} : Strings{"before", "after"})) << "at count " << count;
    }
    EXPECT_TRUE(program.engine.finished());
  }
}

TEST_F(EngineTest, KeyPendingBeforeTheFirstStepInterruptsBeforeIt) {
  bind(1, returningHandler);
  pressF(1);
  program.engine.start(activity);
  settle();
  EXPECT_EQ(events, (Strings{"h", "a1"}));
}

TEST_F(EngineTest, RestartPointDropsOnlyTheTopEntry) {
  bind(1, restartingHandler);
  program.engine.start(callingActivity);
  const Engine::Blocked blocked = settle();
  ASSERT_EQ(blocked.reason, Engine::Blocked::Reason::Time);
  EXPECT_EQ(Counted::alive, 1);  // the subroutine, in its pause
  pressF(1);
  settle();
  // The interrupted subroutine was destroyed and never ran on; the caller's entry stayed
  // pending under the restart point, and its return resumed the caller after the call.
  EXPECT_EQ(events, (Strings{"sub", "h", "restart", "after call"}));
  EXPECT_EQ(depths, (Depths{1, 2, 1, 0}));
  EXPECT_EQ(Counted::alive, 0);
  EXPECT_TRUE(program.engine.finished());
}

TEST_F(EngineTest, HandlerThatContinuesElsewhereLeavesItsEntryPending) {
  bind(1, continuingHandler);
  program.engine.start(activity);
  settle();
  pressF(1);
  Engine::Blocked blocked = settle();
  EXPECT_EQ(events, (Strings{"a1", "h", "continued"}));
  EXPECT_EQ(depths, (Depths{0, 1, 1}));
  EXPECT_EQ(program.engine.pendingDepth(), 1u);
  blocked = finishPause(blocked);  // the continued step returns: the activity's pause goes on
  finishPause(blocked);
  EXPECT_EQ(events.back(), "a2");
  EXPECT_TRUE(program.engine.finished());
}

TEST_F(EngineTest, KeysPressedInTheSameGapStartInOrderAndTheSecondBeforeTheFirstStepOfTheFirst) {
  bind(1, handlerOne);
  bind(3, handlerThree);
  program.engine.start(activity);
  settle();
  pressF(3);
  pressF(1);
  settle();
  EXPECT_EQ(events, (Strings{"a1", "h3", "h1"}));
  EXPECT_EQ(depths, (Depths{0, 2, 1}));
}

TEST_F(EngineTest, HeldKeyDoesNotStopAnotherKeyAndStartsOnceItsEntryIsRemoved) {
  bind(1, handlerOne);
  bind(3, holdingHandler);
  program.engine.start(activity);
  settle();
  pressF(3);
  Engine::Blocked blocked = settle();  // F3's handler pauses, F3 held
  pressF(3);                           // remembered while held
  settle();
  pressF(1);
  blocked = settle();
  // F1 is started although F3 is remembered (F3 is held); once F3's entry is removed, the
  // remembered F3 starts again.
  EXPECT_EQ(events, (Strings{"a1", "h", "h1"}));
  blocked = finishPause(blocked);
  EXPECT_EQ(events, (Strings{"a1", "h", "h1", "h"}));
}

TEST_F(EngineTest, KeyPressedTwiceBeforeABoundaryRunsItsHandlerOnce) {
  bind(1, returningHandler);
  program.engine.start(activity);
  settle();
  pressF(1);
  pressF(1);
  runToEnd();
  EXPECT_EQ(events, (Strings{"a1", "h", "a2"}));
}

TEST_F(EngineTest, HeldKeyIsRememberedOnceAndStartsWhenItsEntryIsRemoved) {
  bind(1, holdingHandler);
  program.engine.start(activity);
  settle();
  pressF(1);
  settle();
  pressF(1);
  pressF(1);
  settle();
  EXPECT_EQ(events, (Strings{"a1", "h"}));  // held: not started again inside itself
  runToEnd();
  EXPECT_EQ(events, (Strings{"a1", "h", "h", "a2"}));
  EXPECT_EQ(depths, (Depths{0, 1, 1, 0}));
}

TEST_F(EngineTest, RearmedKeyInterruptsItsOwnHandler) {
  bind(1, rearmingHandler);
  program.engine.start(activity);
  settle();
  pressF(1);
  settle();
  pressF(1);
  settle();
  EXPECT_EQ(events, (Strings{"a1", "h", "h"}));
  EXPECT_EQ(depths, (Depths{0, 1, 2}));
}

TEST_F(EngineTest, UnboundArmedKeyChangesNothing) {
  program.display.traps().arm(4);
  program.engine.start(activity);
  settle();
  pressF(4);
  runToEnd();
  EXPECT_EQ(events, (Strings{"a1", "a2"}));
  EXPECT_FALSE(program.display.traps().trap(4).held);
}

Routine idleCounter(TinyProgram& p) {
  co_await p.ops.step([&] { note(p, "idle"); });
  co_return Next::quit();
}

TEST_F(EngineTest, ReturnWithNothingPendingContinuesIntoTheIdleRoutine) {
  program.engine.setIdleRoutine(idleCounter);
  program.engine.start(returningHandler);
  settle();
  EXPECT_EQ(events, (Strings{"h", "idle"}));
  EXPECT_TRUE(program.engine.finished());
}

int callsMade = 0;
int callsResumed = 0;

Routine deepCaller(TinyProgram& p) {
  Counted counted;
  if (++callsMade < 1500) co_await p.ops.call(deepCaller);
  ++callsResumed;
  co_return Next::ret();
}

TEST_F(EngineTest, FullStackDropsTheOldestEntries) {
  callsMade = 0;
  callsResumed = 0;
  program.engine.start(deepCaller);
  settle();
  // 1499 calls were pushed; the oldest 499 were dropped and destroyed without running on.
  EXPECT_EQ(callsMade, 1500);
  EXPECT_EQ(callsResumed, 1 + static_cast<int>(Engine::stackRoom));
  EXPECT_EQ(Counted::alive, 0);
  EXPECT_TRUE(program.engine.finished());
}

int continuations = 0;

Routine continuingForever(TinyProgram& p) {
  co_await p.ops.boundary();
  if (++continuations == 1'000'000) co_return Next::quit();
  co_return Next::into(continuingForever);
}

TEST_F(EngineTest, ContinuingNeverGrowsTheNativeStack) {
  continuations = 0;
  program.engine.start(continuingForever);
  settle();
  EXPECT_EQ(continuations, 1'000'000);
  EXPECT_TRUE(program.engine.finished());
}

Routine keyWaiter(TinyProgram& p) {
  p.key = co_await p.ops.keyWait();
  co_await p.ops.step([&] { note(p, "key " + p.key); });
  co_return Next::quit();
}

TEST_F(EngineTest, KeyWaitTakesAPlainKeyAndLetsCommandKeysRunMeanwhile) {
  bind(1, returningHandler);
  program.engine.start(keyWaiter);
  EXPECT_EQ(settle().reason, Engine::Blocked::Reason::Input);
  EXPECT_EQ(program.engine.waiting(), Engine::Waiting::Key);
  pressF(1);
  EXPECT_EQ(settle().reason, Engine::Blocked::Reason::Input);
  EXPECT_EQ(events, (Strings{"h"}));
  program.display.pressKey(KeyPress::typed('x'));
  settle();
  EXPECT_EQ(events, (Strings{"h", "key x"}));
}

Routine lineReader(TinyProgram& p) {
  p.line = co_await p.ops.readLine("", Question::No, LineEnd::Yes);
  co_await p.ops.step([&] { note(p, "after line"); });
  co_return Next::quit();
}

Routine lineWatcher(TinyProgram& p) {
  co_await p.ops.step([&] { note(p, "h sees " + p.line); });
  co_return Next::ret();
}

TEST_F(EngineTest, CommandKeyPressedWhileTypingRunsAfterEnterOnceTheLineIsStored) {
  bind(1, lineWatcher);
  program.engine.start(lineReader);
  EXPECT_EQ(settle().reason, Engine::Blocked::Reason::Input);
  for (KeyPress key : {KeyPress::typed('4'), KeyPress::functionKey(1), KeyPress::typed('2')}) {
    program.display.pressKey(key);
  }
  EXPECT_EQ(settle().reason, Engine::Blocked::Reason::Input);
  EXPECT_TRUE(events.empty());
  program.display.pressKey(KeyPress::typed('\r'));
  settle();
  EXPECT_EQ(events, (Strings{"h sees 42", "after line"}));
}

// What the page's touch keypad and spoken channel are told: whether the program waits for a
// single key (the engine) or reads a line (the keyboard), as it blocks.
TEST_F(EngineTest, TheEngineSaysWhetherTheProgramWaitsForAKeyAndTheKeyboardWhetherForALine) {
  struct Case {
    const char* what;
    RoutineFn<TinyProgram> routine;
    bool keyAwaited;
    bool lineActive;
  };
  const Case cases[] = {
      {"a key wait", keyWaiter, true, false},
      {"a line", lineReader, false, true},
      {"a pause", activity, false, false},
  };
  for (const Case c : cases) {
    program.engine.start(c.routine);
    settle();
    EXPECT_EQ(keyAwaited(), c.keyAwaited) << c.what;
    EXPECT_EQ(program.display.keyboard().lineActive(), c.lineActive) << c.what;
    program.engine.stop();
    EXPECT_FALSE(keyAwaited()) << c.what << ", once stopped";
  }
}

TEST_F(EngineTest, AKeyIsNoLongerAwaitedOnceItCameOrWhileAHandlerPauses) {
  bind(1, holdingHandler);
  program.engine.start(keyWaiter);
  settle();
  ASSERT_TRUE(keyAwaited());
  pressF(1);
  const Engine::Blocked paused = settle();
  ASSERT_EQ(paused.reason, Engine::Blocked::Reason::Time);
  EXPECT_FALSE(keyAwaited()) << "the handler pauses";
  EXPECT_EQ(finishPause(paused).reason, Engine::Blocked::Reason::Input);
  EXPECT_TRUE(keyAwaited()) << "back in the key wait";
  program.display.pressKey(KeyPress::typed('x'));
  settle();
  EXPECT_TRUE(program.engine.finished());
  EXPECT_FALSE(keyAwaited());
}

// Keys that became pending between the same two step boundaries start in the order F1..F10, even
// when the engine woke up for each of them: no boundary falls inside the typing of a line. F1
// starts first; F3 interrupts F1's handler before its first step, so its note comes first.
TEST_F(EngineTest, KeysPressedWhileALineIsTypedStartInTheOrderF1ToF10) {
  bind(1, handlerOne);
  bind(3, handlerThree);
  program.engine.start(lineReader);
  settle();
  for (int key : {3, 1}) {
    pressF(key);
    EXPECT_EQ(settle().reason, Engine::Blocked::Reason::Input) << "still typing";
  }
  program.display.pressKey(KeyPress::typed('\r'));
  settle();
  EXPECT_EQ(events, (Strings{"h3", "h1", "after line"}));
  EXPECT_EQ(depths, (Depths{2, 1, 0}));
}

// Calls itself until the stack of pending calls is full, then waits for a key.
Routine fillingCaller(TinyProgram& p) {
  if (p.engine.pendingDepth() < Engine::stackRoom) co_await p.ops.call(fillingCaller);
  p.key = co_await p.ops.keyWait();
  co_return Next::ret();
}

// F3's handler: it does not re-arm F3, so F3 stays held while its entry is pending.
Routine buryingHandler(TinyProgram& p) {
  co_await p.ops.step([&] { note(p, "h3"); });
  co_return Next::into(fillingCaller);
}

Routine rearmingNine(TinyProgram& p) {
  co_await p.ops.step([&] {
    p.display.traps().arm(9);
    note(p, "h9");
  });
  co_return Next::ret();
}

// F3 is held, its entry the oldest of a full stack, and a press of it is remembered. Starting F9
// drops that entry, which lifts F3's hold: F3 became pending first, so it starts first and F9
// interrupts it before its first step. Had F9 been chosen first, F3 would have interrupted F9
// before its first step, where F9 re-arms itself, and F9 would have stayed dead.
TEST_F(EngineTest, AKeyFreedByDroppingTheOldestEntryNeverBuriesTheKeyBeingStarted) {
  bind(3, buryingHandler);
  bind(9, rearmingNine);
  program.engine.start(keyWaiter);
  settle();
  pressF(3);
  settle();
  ASSERT_EQ(program.engine.pendingDepth(), Engine::stackRoom);
  ASSERT_TRUE(program.display.traps().trap(3).held);
  pressF(3);  // remembered while held
  settle();
  pressF(9);
  settle();
  EXPECT_EQ(events, (Strings{"h3", "h9", "h3"}));
  EXPECT_FALSE(program.display.traps().trap(9).held) << "F9 re-armed itself at its first step";
  EXPECT_EQ(program.engine.pendingDepth(), Engine::stackRoom);
}

// A hook after each run that notes its name and, the first `deliveries` times, presses a key.
class NotingHook final : public AfterRun {
 public:
  NotingHook(TinyProgram& program, std::string name, int deliveries)
      : AfterRun(program.engine), program_(program), name_(std::move(name)), deliveries_(deliveries) {}
  bool ranUntilBlocked(const Engine::Blocked&) override {
    note(program_, name_);
    if (deliveries_ == 0) return false;
    --deliveries_;
    program_.display.pressKey(KeyPress::typed('x'));
    return true;
  }

 private:
  TinyProgram& program_;
  std::string name_;
  int deliveries_;
};

// Waits for two keys, then ends the program.
Routine twoKeyWaits(TinyProgram& p) {
  for (const char* label : {"first key", "second key"}) {
    p.key = co_await p.ops.keyWait();
    co_await p.ops.step([&] { note(p, label); });
  }
  co_return Next::quit();
}

// Every hook is called after each run, in the order they were made, also after one of them
// delivered a key; the engine then runs on before it returns, and calls none once the program
// has ended. A hook gone is called no more.
TEST_F(EngineTest, TheHooksAfterARunAreCalledInTurnAndAKeyDeliveredRunsTheEngineAgain) {
  program.engine.start(twoKeyWaits);
  {
    NotingHook first(program, "first hook", 1);
    NotingHook second(program, "second hook", 0);
    EXPECT_EQ(settle().reason, Engine::Blocked::Reason::Input);
    EXPECT_EQ(events, (Strings{"first hook", "second hook", "first key", "first hook", "second hook"}));
  }
  events.clear();
  NotingHook last(program, "last hook", 1);
  EXPECT_EQ(settle().reason, Engine::Blocked::Reason::Quit);
  EXPECT_EQ(events, (Strings{"last hook", "second key"}));
}

TEST_F(EngineTest, WindowCloseEndsTheRunAndDestroysEveryRoutine) {
  program.engine.start(activity);
  backend.scriptQuit(1000);
  runBlockingLoop(program.engine, program.display, backend);
  EXPECT_TRUE(program.engine.finished());
  EXPECT_EQ(Counted::alive, 0);
}

// A handler that adds one to the field the routine below reads.
Routine fieldChanger(TinyProgram& p) {
  co_await p.ops.step([&] {
    p.field += 1;
    note(p, "handler");
  });
  co_return Next::ret();
}

// F1 is pressed inside a step, so it starts at the boundary of the step after. Once that step is
// writeText with the field as its argument, once a step whose lambda reads the field.
Routine fieldReader(TinyProgram& p) {
  co_await p.ops.step([&] { p.display.pressKey(KeyPress::functionKey(1)); });
  co_await p.ops.writeText(std::to_string(p.field));
  co_await p.ops.step([&] { p.display.pressKey(KeyPress::functionKey(1)); });
  co_await p.ops.step([&] { note(p, "step sees " + std::to_string(p.field)); });
  co_return Next::quit();
}

// The two ways a step reads a field: an argument of the awaitable is taken when the awaitable is
// made, before its boundary; a lambda of ops.step runs after it, where a handler may have changed
// the field.
TEST_F(EngineTest, AFieldChangedByAHandlerAtABoundaryIsSeenByTheStepAfterItButNotByAnArgumentTakenBefore) {
  bind(1, fieldChanger);
  program.engine.start(fieldReader);
  runToEnd();
  EXPECT_EQ(events, (Strings{"handler", "handler", "step sees 2"}));
  EXPECT_EQ(program.display.rowText(1).substr(0, 2), "0 ") << "the text was taken before the first handler ran";
}

// A subroutine that tests the field once, then pauses: what it saw is the field's value.
Routine fieldTestingSubroutine(TinyProgram& p) {
  co_await p.ops.step([&] { return p.field; });
  co_await p.ops.pause(10);
  co_return Next::ret();
}
Routine callingFieldTester(TinyProgram& p) {
  co_await p.ops.boundary();
  co_await p.ops.call(fieldTestingSubroutine);
  co_return Next::quit();
}

// What the engine shows of its routines from outside: each pending call and the running routine,
// what made it, how it is held, its steps (a pause's counts included) and the pause it stands in;
// and what each saw, which tells apart two routines at the same step that saw different values.
TEST_F(EngineTest, ThePendingCallsAndTheRunningRoutineShowWhatMadeThemHowFarTheyCameAndWhatTheySaw) {
  using View = Engine::RoutineView;
  using Held = Engine::Held;
  const auto seenWith = [](int field) {
    TinyProgram other;
    other.field = field;
    HeadlessBackend clock;
    other.engine.start(callingFieldTester);
    other.engine.runUntilBlocked(clock);
    return other.engine.running().seen;
  };
  bind(1, holdingHandler);
  program.engine.start(callingFieldTester);
  settle();
  backend.setNowUs(4 * countPeriodUs);
  pressF(1);
  settle();

  const std::vector<View> calls = program.engine.pendingCalls();
  ASSERT_EQ(calls.size(), 2u);
  // The caller: one boundary, then the call (which takes none); like the handler, it saw no value.
  const View running = program.engine.running();
  EXPECT_EQ(calls[0], (View{Held::Subroutine, 0, routineId(callingFieldTester), 1, Engine::Waiting::Nothing, 0,
                            running.seen}));
  // The subroutine: its test, the pause's first boundary, four counts and the boundary at which F1
  // started; six counts of its pause to come.
  EXPECT_EQ(calls[1].held, Held::Interruption);
  EXPECT_EQ(calls[1].key, 1);
  EXPECT_EQ(calls[1].root, routineId(fieldTestingSubroutine));
  EXPECT_EQ(calls[1].steps, 1u + 1u + 4u + 1u);
  EXPECT_EQ(calls[1].waits, Engine::Waiting::Pause);
  EXPECT_EQ(calls[1].countsLeft, 6);
  EXPECT_EQ(calls[1].seen, seenWith(0)) << "it saw the field's 0 as a routine that saw 0 did";
  EXPECT_NE(calls[1].seen, seenWith(1)) << "and not as one that saw 1";
  EXPECT_NE(calls[0].seen, calls[1].seen);
  // The handler runs: its one step, then the first boundary of its pause.
  EXPECT_EQ(running, (View{Held::Running, 0, routineId(holdingHandler), 2, Engine::Waiting::Pause, 10, running.seen}));
}

}  // namespace
