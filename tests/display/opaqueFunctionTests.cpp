// OpaqueFunction: a function pointer stored without its type, given back only as that type.
#include <gtest/gtest.h>

#include "keyboard/opaqueFunction.h"

namespace {

int twice(int x) { return 2 * x; }
int thrice(int x) { return 3 * x; }
long twiceLong(int x) { return 2L * x; }
int twiceOfFloat(float x) { return static_cast<int>(2 * x); }

TEST(OpaqueFunction, GivesTheFunctionBackAsItsOwnTypeAndAsNoOther) {
  const OpaqueFunction opaque = twice;
  ASSERT_NE(opaque.as<int(int)>(), nullptr);
  EXPECT_EQ(opaque.as<int(int)>()(21), 42);
  EXPECT_EQ(opaque.as<long(int)>(), nullptr) << "another result type";
  EXPECT_EQ(opaque.as<int(float)>(), nullptr) << "another parameter type";
  EXPECT_EQ(opaque.as<int()>(), nullptr) << "another number of parameters";
}

TEST(OpaqueFunction, EqualWhenMadeFromTheSameFunctionAndEmptyWhenMadeFromNone) {
  struct Case {
    const char* what;
    OpaqueFunction a;
    OpaqueFunction b;
    bool equal;
  };
  int (*const none)(int) = nullptr;
  const Case cases[] = {
      {"the same function", twice, twice, true},
      {"two functions of one type", twice, thrice, false},
      {"functions of two types", twice, twiceLong, false},
      {"functions of two parameter types", twice, twiceOfFloat, false},
      {"a null pointer and no function", none, OpaqueFunction{}, true},
      {"nullptr and no function", nullptr, OpaqueFunction{}, true},
      {"a function and none", twice, OpaqueFunction{}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.what;
  }
  EXPECT_FALSE(OpaqueFunction{});
  EXPECT_FALSE(OpaqueFunction(none));
  EXPECT_TRUE(OpaqueFunction(twice));
  EXPECT_EQ(OpaqueFunction(none).as<int(int)>(), nullptr);
}

}  // namespace
