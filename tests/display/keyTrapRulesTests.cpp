// The rules of one key trap as a pure function, checked over every state and every event. A state
// is written as three marks: A (armed), P (pending), H (held), or '-' where the flag is off.
#include <gtest/gtest.h>

#include <string>

#include "display/display.h"
#include "keyboard/keyTraps.h"

namespace {

TrapState parsed(const std::string& marks) { return TrapState{marks[0] == 'A', marks[1] == 'P', marks[2] == 'H'}; }

std::string marksOf(TrapState state) {
  return std::string{state.armed ? 'A' : '-', state.pending ? 'P' : '-', state.held ? 'H' : '-'};
}

const char* nameOf(TrapEvent event) {
  switch (event) {
    case TrapEvent::Press: return "press";
    case TrapEvent::Start: return "start";
    case TrapEvent::Arm: return "arm";
    case TrapEvent::Disarm: return "disarm";
    case TrapEvent::LiftHold: return "lift";
  }
  return "?";
}

TEST(KeyTrapRules, EveryStateUnderEveryEvent) {
  struct Case {
    const char* before;
    TrapEvent event;
    const char* after;
  };
  using E = TrapEvent;
  const Case cases[] = {
      // Not armed: a press is an ordinary key; arming arms; nothing else is left behind.
      {"---", E::Press, "---"}, {"---", E::Start, "--H"}, {"---", E::Arm, "A--"},
      {"---", E::Disarm, "---"}, {"---", E::LiftHold, "---"},
      {"--H", E::Press, "--H"}, {"--H", E::Start, "--H"}, {"--H", E::Arm, "A--"},
      {"--H", E::Disarm, "---"}, {"--H", E::LiftHold, "--H"},
      {"-P-", E::Press, "-P-"}, {"-P-", E::Start, "--H"}, {"-P-", E::Arm, "AP-"},
      {"-P-", E::Disarm, "---"}, {"-P-", E::LiftHold, "-P-"},
      {"-PH", E::Press, "-PH"}, {"-PH", E::Start, "--H"}, {"-PH", E::Arm, "AP-"},
      {"-PH", E::Disarm, "---"}, {"-PH", E::LiftHold, "-PH"},
      // Armed: a press marks it pending; a start holds it; arming again lifts the hold.
      {"A--", E::Press, "AP-"}, {"A--", E::Start, "A-H"}, {"A--", E::Arm, "A--"},
      {"A--", E::Disarm, "---"}, {"A--", E::LiftHold, "A--"},
      {"AP-", E::Press, "AP-"}, {"AP-", E::Start, "A-H"}, {"AP-", E::Arm, "AP-"},
      {"AP-", E::Disarm, "---"}, {"AP-", E::LiftHold, "AP-"},
      // Held: a press is remembered once; a lift or arming frees it to start.
      {"A-H", E::Press, "APH"}, {"A-H", E::Start, "A-H"}, {"A-H", E::Arm, "A--"},
      {"A-H", E::Disarm, "---"}, {"A-H", E::LiftHold, "A--"},
      {"APH", E::Press, "APH"}, {"APH", E::Start, "A-H"}, {"APH", E::Arm, "AP-"},
      {"APH", E::Disarm, "---"}, {"APH", E::LiftHold, "AP-"},
  };
  ASSERT_EQ(std::size(cases), 8u * 5u) << "every state under every event";
  for (const Case& c : cases) {
    EXPECT_EQ(marksOf(nextTrapState(parsed(c.before), c.event)), c.after) << c.before << " " << nameOf(c.event);
  }
}

TEST(KeyTrapRules, OnlyAnArmedTrapTakesAPressAndOnlyAPendingFreeOneStarts) {
  struct Case {
    const char* state;
    bool takesPress;
    bool mayStart;
  };
  const Case cases[] = {
      {"---", false, false}, {"--H", false, false}, {"-P-", false, false}, {"-PH", false, false},
      {"A--", true, false},  {"A-H", true, false},  {"AP-", true, true},   {"APH", true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(takesPress(parsed(c.state)), c.takesPress) << c.state;
    EXPECT_EQ(mayStart(parsed(c.state)), c.mayStart) << c.state;
  }
}

// The traps apply those rules to each key; what they add is the order of starting and the range
// of keys.
TEST(KeyTraps, FollowTheRulesForEachKeyAndIgnoreKeysOutsideF1ToF10) {
  KeyTraps traps;
  traps.arm(2);
  EXPECT_FALSE(traps.press(1)) << "not armed: an ordinary key";
  EXPECT_TRUE(traps.press(2));
  EXPECT_EQ(traps.startable(), 2);
  traps.start(2);
  EXPECT_EQ(marksOf(traps.trap(2)), "A-H");
  EXPECT_TRUE(traps.press(2));
  EXPECT_EQ(traps.startable(), std::nullopt) << "held";
  traps.liftHold(2);
  EXPECT_EQ(traps.startable(), 2);
  for (int n : {0, 11, -1}) {
    traps.arm(n);
    EXPECT_FALSE(traps.press(n)) << n;
  }
  EXPECT_EQ(traps.startable(), 2);
}

// The numbers of keys come from our own code: a debug build stops at one out of range.
TEST(KeyNumbers, OutsideTheirRangeStopADebugBuild) {
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are off in this build";
#else
  const KeyTraps traps;
  EXPECT_DEATH(traps.trap(0), "traps are F1..F10");
  EXPECT_DEATH(traps.trap(11), "traps are F1..F10");
  EXPECT_DEATH(KeyPress::functionKey(0), "function keys are F1..F12");
  EXPECT_DEATH(KeyPress::functionKey(13), "function keys are F1..F12");
#endif
}

}  // namespace
