// The key queue, the function-key traps as keys arrive, line input and the random generator.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "display/display.h"
#include "keyboard/keyboard.h"
#include "keyboard/lineReply.h"

namespace {

void type(Display& display, std::string_view keys) {
  for (const char c : keys) display.pressKey(KeyPress::typed(c));
}

TEST(Keys, PollGivesCharactersAndScanCodesInOrderThenNothing) {
  auto display = std::make_unique<Display>();
  display->pressKey(KeyPress::typed('a'));
  display->pressKey(KeyPress::scan(ScanCode::up));
  display->pressKey(KeyPress::functionKey(12));
  EXPECT_TRUE(display->keyQueued());
  EXPECT_EQ(display->pollKey(), "a");
  EXPECT_EQ(display->pollKey(), std::string({'\0', char(72)}));
  EXPECT_EQ(display->pollKey(), std::string({'\0', char(134)}));
  EXPECT_EQ(display->pollKey(), "");
  EXPECT_FALSE(display->keyQueued());
}

TEST(Keys, AnArmedFunctionKeyIsTrappedAndAnUnarmedOneQueued) {
  auto display = std::make_unique<Display>();
  display->armKey(2);
  display->pressKey(KeyPress::functionKey(2));
  display->pressKey(KeyPress::functionKey(3));
  EXPECT_TRUE(display->traps().trap(2).pending);
  EXPECT_FALSE(display->traps().trap(3).pending);
  EXPECT_EQ(display->pollKey(), std::string({'\0', char(ScanCode::f1 + 2)}));
  EXPECT_EQ(display->pollKey(), "");
}

TEST(Keys, TheQueueKeepsTheFirstKeysWhenFull) {
  auto display = std::make_unique<Display>();
  for (int i = 0; i < 300; ++i) display->pressKey(KeyPress::typed(i < 256 ? 'k' : 'x'));
  int polled = 0;
  for (std::string key = display->pollKey(); !key.empty(); key = display->pollKey()) {
    EXPECT_EQ(key, "k");
    ++polled;
  }
  EXPECT_EQ(polled, 256);
}

struct LineCase {
  const char* name;
  const char* prompt;
  Question question;
  const char* keys;
  const char* result;
  const char* echoRow;       // row 1 as shown after Enter (start of it)
  bool redoShown;
};

std::ostream& operator<<(std::ostream& out, const LineCase& c) { return out << c.name; }

const LineCase lineCases[] = {
    {"leading and trailing blanks are trimmed", "Name", Question::Yes, "  hello  \r", "hello", "Name?   hello  ", false},
    {"a quoted item keeps its commas and blanks", "", Question::No, " \" a, b \"  \r", " a, b ", " \" a, b \"  ", false},
    {"a quote never closed runs to the end", "", Question::No, "\"abc\r", "abc", "\"abc", false},
    {"a comma asks again", "Count", Question::Yes, "a,b\rc\r", "c", "Count? a,b", true},
    {"text after a quoted item asks again", "", Question::No, "\"x\" y\r\"x\"\r", "x", "\"x\" y", true},
    {"backspace deletes the last character and its echo", "", Question::No, "ab\bc\r", "ac", "ac ", false},
    {"delete works as backspace; never past the start", "P", Question::No, "\b\x7fx\x7f\by\r", "y", "Py", false},
    {"other control characters are ignored", "", Question::No, "a\x01\tb\x1b\r", "ab", "ab", false},
    {"a newline ends the line too", "", Question::No, "q\n", "q", "q", false},
    {"an empty line gives an empty result", "Go", Question::No, "\r", "", "Go ", false},
    {"bytes above 126 are ignored", "", Question::No, "\xe9z\xff\r", "z", "z", false},
};

class ReadLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadLine, AcceptsTheLineAsWorkedOut) {
  const LineCase& c = GetParam();
  auto display = std::make_unique<Display>();
  display->beginLine(c.prompt, c.question, LineEnd::No);
  type(*display, c.keys);
  const std::optional<std::string> result = display->continueLine();
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, c.result);
  EXPECT_FALSE(display->lineActive());
  const std::string echo = c.echoRow;
  EXPECT_EQ(display->rowText(1).substr(0, echo.size()), echo);
  EXPECT_EQ(display->rowText(2).substr(0, 15) == "Redo from start", c.redoShown);
  if (c.redoShown) {
    EXPECT_EQ(display->rowText(3).substr(0, std::string(c.prompt).size()), c.prompt);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadLine, ::testing::ValuesIn(lineCases));

TEST(LineInput, WaitsForEnterAndLeavesLaterKeysQueued) {
  auto display = std::make_unique<Display>();
  display->beginLine("", Question::No, LineEnd::No);
  type(*display, "ab");
  EXPECT_FALSE(display->continueLine().has_value());
  EXPECT_TRUE(display->lineActive());
  type(*display, "\rz");
  EXPECT_EQ(display->continueLine(), "ab");
  EXPECT_EQ(display->pollKey(), "z");
  EXPECT_FALSE(display->continueLine().has_value());
}

TEST(LineInput, EchoesInTheTextColourAndEndsTheLineOnlyWhenAsked) {
  for (const LineEnd end : {LineEnd::No, LineEnd::Yes}) {
    auto display = std::make_unique<Display>();
    display->moveCursor(5, 10);
    display->setTextColour(12);
    display->beginLine("N", Question::Yes, end);
    type(*display, "7\r");
    ASSERT_EQ(display->continueLine(), "7");
    EXPECT_EQ(display->cell(5, 10), (TextCell{'N', 12}));
    EXPECT_EQ(display->cell(5, 13), (TextCell{'7', 12}));
    EXPECT_EQ(display->cursorRow(), end == LineEnd::Yes ? 6 : 5);
    EXPECT_EQ(display->cursorColumn(), end == LineEnd::Yes ? 1 : 14);
  }
}

TEST(LineInput, TypingStopsAtTheEndOfTheRow) {
  auto display = std::make_unique<Display>();
  display->moveCursor(3, 71);
  display->beginLine("? ", Question::No, LineEnd::No);  // typing starts at column 73
  type(*display, std::string(20, 'w') + "\b" + "e\r");
  EXPECT_EQ(display->continueLine(), std::string(7, 'w') + "e");
  EXPECT_EQ(display->rowText(4), std::string(80, ' '));
}

TEST(LineInput, AnArmedFunctionKeyTypedMidLineIsNotEnteredAndIsPendingAfterEnter) {
  auto display = std::make_unique<Display>();
  display->armKey(8);
  display->beginLine("", Question::No, LineEnd::No);
  type(*display, "ab");
  display->pressKey(KeyPress::functionKey(8));
  display->pressKey(KeyPress::scan(ScanCode::left));  // a key without a character: ignored
  type(*display, "c\r");
  EXPECT_EQ(display->continueLine(), "abc");
  EXPECT_TRUE(display->traps().trap(8).pending);
  EXPECT_EQ(display->pollKey(), "");
}

// The line editor alone, with no screen: it says what each key does, given where the cursor stands.
TEST(LineEditor, DecidesEachKeyFromTheCursorColumnWithoutAScreen) {
  Keyboard keyboard;
  LineEditor& line = keyboard.line();
  line.begin("N", Question::Yes, LineEnd::No);
  EXPECT_TRUE(keyboard.lineActive());
  EXPECT_EQ(line.promptText(), "N? ");
  EXPECT_EQ(line.take(KeyPress::typed('\b'), 4).echo, LineStep::Echo::None) << "nothing typed to erase";
  EXPECT_EQ(line.take(KeyPress::typed('a'), 80).echo, LineStep::Echo::Type);
  EXPECT_EQ(line.take(KeyPress::typed('b'), 81).echo, LineStep::Echo::None) << "the row is full";
  EXPECT_EQ(line.take(KeyPress::typed('\b'), 81).echo, LineStep::Echo::Erase);
  EXPECT_EQ(line.take(KeyPress::typed('x'), 80).echo, LineStep::Echo::Type);
  EXPECT_EQ(line.take(KeyPress::typed(','), 81).echo, LineStep::Echo::None);
  const LineStep accepted = line.take(KeyPress::typed('\r'), 81);
  EXPECT_EQ(accepted.echo, LineStep::Echo::Accept);
  EXPECT_EQ(accepted.item, "x");
  EXPECT_FALSE(keyboard.lineActive());
}

TEST(LineReply, ReadsOneItemPerLine) {
  struct Case {
    const char* typed;
    LineReply reply;
  };
  const Case cases[] = {{"", {false, ""}},          {"   ", {false, ""}},        {" 3 ", {false, "3"}},
                        {"a,", {true, "a"}},         {"\"\"", {false, ""}},      {"\"a\"   ", {false, "a"}},
                        {"\"a\",b", {true, "a"}},    {"x \"y\"", {false, "x \"y\""}}};
  for (const Case& c : cases) {
    const LineReply reply = readLineReply(c.typed);
    EXPECT_EQ(reply.redo, c.reply.redo) << c.typed;
    EXPECT_EQ(reply.item, c.reply.item) << c.typed;
  }
}

TEST(Random, DrawsUniformlyBelowOne) {
  auto display = std::make_unique<Display>();
  std::array<int, 12> letters{};
  double sum = 0;
  constexpr int draws = 120000;
  for (int i = 0; i < draws; ++i) {
    const float r = display->randomUnit();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    sum += r;
    ++letters[static_cast<std::size_t>(r * 12)];
  }
  EXPECT_NEAR(sum / draws, 0.5, 0.01);
  for (const int count : letters) EXPECT_NEAR(count, draws / 12, draws / 120);
}

TEST(Random, ReseedingFromTheClockChangesTheSequence) {
  auto a = std::make_unique<Display>();
  auto b = std::make_unique<Display>();
  b->reseedFromClock();
  bool differs = false;
  for (int i = 0; i < 8; ++i) differs |= a->randomUnit() != b->randomUnit();
  EXPECT_TRUE(differs);
}

TEST(Random, AScriptedSequenceCyclesAndIgnoresReseeding) {
  auto display = std::make_unique<Display>();
  display->scriptRandom({0.5f, 0.25f});
  display->reseedFromClock();
  EXPECT_EQ(display->randomUnit(), 0.5f);
  EXPECT_EQ(display->randomUnit(), 0.25f);
  EXPECT_EQ(display->randomUnit(), 0.5f);
}

}  // namespace
