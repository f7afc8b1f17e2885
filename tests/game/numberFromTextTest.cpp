#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "program/shell/routines.h"

namespace {

struct Case {
  const char* text;
  float expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.text << "\" -> " << c.expected; }

class NumberFromTextReads : public testing::TestWithParam<Case> {};

TEST_P(NumberFromTextReads, TheNumberAtTheStartOfTheLine) {
  const Case& c = GetParam();
  EXPECT_FLOAT_EQ(numberFromText(c.text), c.expected) << "text: \"" << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Decimal, NumberFromTextReads, testing::Values(
    Case{"4", 4}, Case{"  \t3", 3}, Case{"-2", -2}, Case{"+6", 6}, Case{"2.5", 2.5f},
    Case{".5", 0.5f}, Case{"7.", 7}, Case{"1.2.3", 1.2f}, Case{"3 4", 34}, Case{"1\r\n2", 12},
    Case{"- 1 . 5", -1.5f}, Case{"4 balls", 4}, Case{"4,5", 4}, Case{"1e2", 100}, Case{"1E+2", 100},
    Case{"25e-1", 2.5f}, Case{"1d1", 10}, Case{"2D 1", 20}, Case{"3e", 3}, Case{"3ex", 3},
    Case{"6E0", 6}));

INSTANTIATE_TEST_SUITE_P(NoNumber, NumberFromTextReads, testing::Values(
    Case{"", 0}, Case{"word", 0}, Case{"-", 0}, Case{".", 0}, Case{"e5", 0}, Case{"x4", 0},
    Case{"&", 0}, Case{"&H", 0}, Case{"&Hg", 0}));

INSTANTIATE_TEST_SUITE_P(HexAndOctal, NumberFromTextReads, testing::Values(
    Case{"&H1F", 31}, Case{"&hff", 255}, Case{"  &HaB", 171}, Case{"&17", 15}, Case{"&O17", 15},
    Case{"&o7", 7}, Case{"&18", 1}, Case{"&H1G", 1}, Case{"&H 1", 0}));

TEST(NumberFromText, HugeNumbersBecomeInfiniteInsteadOfFaulting) {
  EXPECT_EQ(numberFromText("1e999"), INFINITY);
  EXPECT_EQ(numberFromText("-1e99999999999999999999"), -INFINITY);
  EXPECT_EQ(numberFromText("1e-99999999999999999999"), 0);
  EXPECT_EQ(numberFromText(std::string(255, '9')), INFINITY);
  EXPECT_EQ(numberFromText("&H" + std::string(253, 'F')), INFINITY);
  EXPECT_FLOAT_EQ(numberFromText("0." + std::string(250, '0') + "1e251"), 1);
}

}  // namespace
