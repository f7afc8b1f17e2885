// The narrator over the real game on the headless backend: it is shown the screen after every run
// of the engine, as the page and the window show it, and must say what a sighted player reads.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "harness.h"
#include "narration/lineNarration.h"
#include "narration/narrationHook.h"
#include "narration/narrator.h"
#include "narration/recordSentences.h"
#include "sharing/sharedGameOpening.h"

namespace {

// The program with a narrator that looks after each run, from the hook every platform runs;
// every sentence said is kept in order.
class Listener {
 public:
  // `answer` is the puzzle the first F1 draws, for example "AH".
  explicit Listener(const std::string& answer) {
    h.scriptAnswers({answer});
    run();
  }

  // Runs as the page does, letting pauses pass, until the program waits for a key or a line, or
  // `runs` runs have passed (the title loop never waits).
  void run(int runs = 120) {
    for (int i = 0; i < runs; ++i) {
      h.settle();
      if (h.last.reason != Engine::Blocked::Reason::Time) return;
      h.backend.setNowUs(h.last.deadlineUs);
    }
  }
  void key(int f) {
    h.pressF(f);
    run(f == 1 ? 1 : 120);  // F1: into the first pause of the rocking scale
  }
  void anyKey() {
    h.press(KeyPress::typed(' '));
    run();
  }
  void line(const std::string& text) {
    h.type(text + "\r");
    run();
  }
  void weigh(const std::string& left, const std::string& right) {
    key(1);
    key(2);
    line(std::to_string(left.size()));
    for (const char ball : left + right) line(std::string(1, ball));
  }
  // What the narrator says on looking at the screen now.
  void look() {
    last = narrator.observe(readScreen(h.program.display), h.program.state, h.program.engine.progress());
    heard.insert(heard.end(), last.sentences.begin(), last.sentences.end());
  }
  // What has been said since the last call.
  std::vector<std::string> news() {
    std::vector<std::string> said(heard.begin() + static_cast<long>(taken_), heard.end());
    taken_ = heard.size();
    return said;
  }

  Harness h;
  Narrator narrator;
  std::vector<std::string> heard;
  Narration last;

 private:
  // Looks at the screen after each run of the engine.
  class Looking final : public AfterRun {
   public:
    explicit Looking(Listener& listener) : AfterRun(listener.h.program.engine), listener_(listener) {}
    bool ranUntilBlocked(const Engine::Blocked&) override {
      listener_.look();
      return false;
    }

   private:
    Listener& listener_;
  };
  Looking looking_{*this};
  std::size_t taken_ = 0;
};

using Sentences = std::vector<std::string>;

std::string joined(const Sentences& sentences) {
  std::string text;
  for (const std::string& s : sentences) text += "\n  \"" + s + "\"";
  return text;
}

TEST(Narrator, TheTitleAndIntroductionAreSaidOnceAtStartUp) {
  Listener listener("AH");
  listener.run(300);  // several passes of the title's colours
  ASSERT_EQ(listener.heard.size(), 1u) << joined(listener.heard);
  const std::string& title = listener.heard[0];
  EXPECT_TRUE(title.starts_with("Title: TRAVO KIP NESA. There are 12 pool balls and a balance scale in this logic game. "
                                "One of the balls is either heavier or lighter than the rest."))
      << title;
  EXPECT_TRUE(title.ends_with("This is so someone can determine the players logic.")) << title;
}

// Each case plays from the title screen (the answer "AH" unless it says otherwise) and lists
// everything said after the title, in order.
struct Case {
  const char* name;
  const char* answer;
  std::function<void(Listener&)> play;
  Sentences expected;
};

const Case cases[] = {
    {"the count prompt with the status line", "AH",
     [](Listener& l) { l.key(1); l.key(2); },
     {"Game #1. Weigh #1.", "How many balls do you want on each side?"}},
    {"a refused count asked again, then the first ball", "AH",
     [](Listener& l) { l.key(1); l.key(2); l.line("9"); l.line("0"); l.line("2"); },
     {"Game #1. Weigh #1.", "How many balls do you want on each side?",
      "Not taken. How many balls do you want on each side?", "Not taken. How many balls do you want on each side?",
      "2 BALLS ON EACH SIDE. Left side ball #1?"}},
    {"a line that the line input itself refuses", "AH",
     [](Listener& l) { l.key(1); l.key(2); l.line("1,2"); l.h.type("x\b"); l.run(); l.line("1"); },
     {"Game #1. Weigh #1.", "How many balls do you want on each side?",
      "Redo from start. How many balls do you want on each side?", "1 BALL ON EACH SIDE. Left side ball #1?"}},
    {"each ball's prompt, a refused letter asked again", "AH",
     [](Listener& l) { l.key(1); l.key(2); l.line("2"); l.line("a"); l.line("A"); l.line("b"); l.line("c"); },
     {"Game #1. Weigh #1.", "How many balls do you want on each side?", "2 BALLS ON EACH SIDE. Left side ball #1?",
      "Left side ball #2?", "Not taken. Left side ball #2?", "Right side ball #1?", "Right side ball #2?"}},
    {"the left side going down", "AH", [](Listener& l) { l.weigh("AB", "CD"); },
     {"Game #1. Weigh #1.", "How many balls do you want on each side?", "2 BALLS ON EACH SIDE. Left side ball #1?",
      "Left side ball #2?", "Right side ball #1?", "Right side ball #2?",
      "Weighing 1: A, B against C, D. The left side went down."}},
    {"the right side going down, one ball a side", "AL", [](Listener& l) { l.weigh("A", "B"); },
     {"Game #1. Weigh #1.", "How many balls do you want on each side?", "1 BALL ON EACH SIDE. Left side ball #1?",
      "Right side ball #1?", "Weighing 1: A against B. The right side went down."}},
    {"a level scale, and the second weighing", "LH",
     [](Listener& l) { l.weigh("A", "B"); l.anyKey(); l.news(); l.weigh("CDEF", "GHIJ"); },
     {"Game #1. Weigh #2.", "How many balls do you want on each side?", "4 BALLS ON EACH SIDE. Left side ball #1?",
      "Left side ball #2?", "Left side ball #3?", "Left side ball #4?", "Right side ball #1?", "Right side ball #2?",
      "Right side ball #3?", "Right side ball #4?", "Weighing 2: C, D, E, F against G, H, I, J. The scale is level."}},
    {"the seventh weighing, the last the record keeps", "LH",
     [](Listener& l) {
       for (int w = 1; w < 7; ++w) {
         l.weigh("A", "B");
         l.anyKey();
       }
       l.news();
       l.weigh("A", "B");
     },
     {"Game #1. Weigh #7.", "How many balls do you want on each side?", "1 BALL ON EACH SIDE. Left side ball #1?",
      "Right side ball #1?", "Weighing 7: A against B. The scale is level."}},
    {"the next weighing begun at once after the key, the last count still on screen", "LH",
     [](Listener& l) { l.key(1); l.run(2); l.key(2); l.line("1"); l.line("A"); l.line("B"); l.news(); l.anyKey(); },
     {"Game #1. Weigh #2.", "How many balls do you want on each side?"}},
    {"a right verdict", "CH", [](Listener& l) { l.key(1); l.key(8); l.line("c"); l.line("h"); },
     {"Which ball?", "L or H?", "Right."}},
    {"a wrong verdict, and a second solving over the first's line", "CH",
     [](Listener& l) { l.key(1); l.key(8); l.line("C"); l.line("L"); l.anyKey(); l.key(8); l.line("C"); l.line("H"); },
     {"Which ball?", "L or H?", "Wrong.", "Which ball?", "L or H?", "Right."}},
    {"the verdict after a help page that F5, typed with the reply, showed first", "CH",
     [](Listener& l) { l.key(1); l.key(8); l.line("C"); l.h.pressF(5); l.line("H"); l.anyKey(); },
     {"Which ball?", "L or H?", "HELP. The code of this game is g1.kqVsdh. Game 1: no weighing yet. 24 answers are possible; the best method "
      "needs 3 weighings. Press any key to return.", "Help closed.",
      "Right."}},
    {"a second solving that F1, typed with the last reply, breaks off before its verdict", "CH",
     [](Listener& l) { l.key(1); l.key(8); l.line("C"); l.line("H"); l.anyKey(); l.key(8); l.line("C");
                       l.h.pressF(1); l.line("L"); l.run(50); },
     {"Which ball?", "L or H?", "Right.", "Which ball?", "L or H?"}},
    {"a new game", "AH", [](Listener& l) { l.key(9); }, {"New game: game #2."}},
    {"the help page opening and closing", "AH", [](Listener& l) { l.key(5); l.anyKey(); },
     {"HELP. Game 1: no weighing yet. 24 answers are possible; the best method needs 3 weighings. Press any key to "
      "return.", "Help closed."}},
    {"a review of a played game", "BL",
     [](Listener& l) { l.weigh("AB", "CD"); l.anyKey(); l.key(8); l.line("B"); l.line("L"); l.anyKey(); l.news(),
                       l.key(3); l.line("1"); l.anyKey(); },
     {"Review which game?", "Weighing 1: A, B against C, D. The right side went down.", "Answer is BL. Player said BL.",
      "New game: game #2."}},
    {"a review of a game never played", "AH", [](Listener& l) { l.key(3); l.line("7"); },
     {"Review which game?", "Answer is nothing. Player said ZIP."}},
};

TEST(Narrator, SaysEachScreenOfTheGameOnceInTheGamesWords) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Listener listener(c.answer);
    listener.news();  // the title
    c.play(listener);
    EXPECT_EQ(listener.news(), c.expected) << "heard:" << joined(listener.heard);
  }
}

TEST(Narrator, NothingIsSaidWhileALineIsTypedOrWhileTheProgramWaits) {
  Listener listener("AH");
  listener.key(1);
  listener.key(2);
  listener.news();
  // What the line holds is told (the window's speech echoes it), but nothing is said.
  for (const auto& [typing, line] : {std::pair<const char*, const char*>{"4", "4"}, {"\b", ""}, {"12", "12"},
                                     {"\b\b", ""}, {"x", "x"}}) {
    listener.h.type(typing);
    listener.run();
    EXPECT_EQ(listener.news(), Sentences{}) << "typing " << typing;
    EXPECT_EQ(listener.last.typed, line) << "typing " << typing;
    EXPECT_FALSE(listener.last.asks) << "typing " << typing;
  }
  listener.line("");  // Enter on the typed "x": refused
  EXPECT_EQ(listener.news(), Sentences{"Not taken. How many balls do you want on each side?"});
  EXPECT_TRUE(listener.last.asks);
  EXPECT_EQ(listener.last.typed, "");
  for (int i = 0; i < 5; ++i) listener.look();  // looking again with nothing run
  EXPECT_EQ(listener.news(), Sentences{});
  listener.line("1");
  listener.line("A");
  listener.line("B");  // the weighing's outcome: no line is open
  EXPECT_EQ(listener.last.typed, std::nullopt);
}

TEST(Narrator, TheOutcomeIsSaidOnceWhileTheRecordKeepsIt) {
  Listener listener("AH");
  listener.weigh("A", "B");
  listener.news();
  listener.anyKey();
  listener.run(300);  // back in the title loop, its colours running over the scale
  EXPECT_EQ(listener.news(), Sentences{});
  EXPECT_EQ(listener.last.record, Sentences{"Weighing 1: A against B. The left side went down."});
}

TEST(Narrator, TheRecordIsThePanelsWeighingsAndTheHelpPageIsItsText) {
  Listener listener("AH");
  listener.weigh("A", "B");
  listener.anyKey();
  listener.weigh("C", "D");
  listener.anyKey();
  EXPECT_EQ(listener.last.record, (Sentences{"Weighing 1: A against B. The left side went down.",
                                             "Weighing 2: C against D. The scale is level."}));
  EXPECT_TRUE(listener.last.help.empty());
  listener.key(5);
  ASSERT_GE(listener.last.help.size(), 3u);
  EXPECT_EQ(listener.last.help.front(), "HELP");
  EXPECT_EQ(listener.last.help[1], "Twelve balls look alike, but one is heavier or lighter: find it.");
  EXPECT_EQ(listener.last.help.back(), "Press any key to return");
  listener.anyKey();
  EXPECT_TRUE(listener.last.help.empty());
  listener.key(9);
  EXPECT_EQ(listener.last.record, Sentences{});
}

// The display keeps the characters of cells whose pixels a box has wiped; those are not read.
TEST(Narrator, TextWhosePixelsWereClearedIsNotRead) {
  Listener listener("AH");
  EXPECT_EQ(collapsed(readScreen(listener.h.program.display).rows[6]),
            "There are 12 pool balls and a balance scale in this logic game.");
  listener.key(1);  // F1 clears the play area
  EXPECT_NE(listener.h.row(7).find("There are 12"), std::string::npos) << "the text grid still holds it";
  EXPECT_EQ(collapsed(readScreen(listener.h.program.display).rows[6]), "");
}

// A shared game opened at start is told as it comes on the screen: the new game that makes room
// for it, the review's prompt, each replayed weighing and the answer line; F5 then says the code
// of the game, which the help page shows on a row of its own.
TEST(Narrator, OpeningASharedGameTellsItsReviewAndTheHelpPageItsCode) {
  // K heavier: ABCD against EFGH, IJK against ABC and I against J, solved as K heavier.
  const std::string code = "g1.2yG91xoHbaLzJYFH158j";
  Listener listener("AH");
  listener.news();
  SharedGameOpening opening(listener.h.program, *readShareCode(code).game);
  listener.run();
  ASSERT_TRUE(opening.done());
  const Sentences review{"New game: game #2.",
                         "Review which game?",
                         "Weighing 1: A, B, C, D against E, F, G, H. The scale is level.",
                         "Weighing 2: I, J, K against A, B, C. The left side went down.",
                         "Weighing 3: I against J. The scale is level.",
                         "Answer is KH. Player said KH."};
  EXPECT_EQ(listener.news(), review) << joined(listener.heard);
  listener.key(5);
  // The judgement's rows as the help page shows them, the pans' marks in words.
  EXPECT_EQ(listener.news(), Sentences{"HELP. The code of this game is " + code +
                                       ". Game 1: answers left after each weighing, and the best possible. "
                                       "1 ABCD EFGH level left 8 best 8. 2 down IJK ABC left 3 best 3. "
                                       "3 I J level left 1 best 1. Every weighing was as good as any could be. "
                                       "Only K heavier is left. Press any key to return."})
      << joined(listener.heard);
}

// The window's --narrate --open: the narration and the opening hang off the same hook, so that the
// lines written tell the new game and the review, not only the screen it ends on.
TEST(NarrationHook, OpeningASharedGameWritesItsReview) {
  Harness h;
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  LineNarration lines(out);
  NarrationHook narration(h.program.engine, h.program.display, h.program.state, {&lines});
  std::optional<SharedGameOpening> opening;
  ASSERT_EQ(openSharedGameAtStart(h.program, opening, "g1.2yG91xoHbaLzJYFH158j"), std::nullopt);
  h.settle();
  std::rewind(out);
  std::string written;
  for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out)) written += static_cast<char>(c);
  std::fclose(out);
  EXPECT_NE(written.find("\nNew game: game #2.\nReview which game?\n"), std::string::npos) << written;
  EXPECT_TRUE(written.ends_with("Weighing 3: I against J. The scale is level.\nAnswer is KH. Player said KH.\n")) << written;
}

}  // namespace

namespace {

// --narrate's lines into an output that fails: a full disk, a pipe whose reader has gone. The
// first failure ends the narration with one line on standard error; nothing more is tried.
TEST(LineNarration, AFailingOutputEndsTheNarrationWithOneLine) {
  const auto previous = std::signal(SIGPIPE, SIG_IGN);  // as the program runs
  struct Output {
    const char* name;
    std::function<std::FILE*()> open;
    const char* reason;
  };
  const Output outputs[] = {
      {"a full disk", [] { return std::fopen("/dev/full", "w"); }, "No space left on device"},
      {"a pipe whose reader has gone",
       [] {
         int ends[2];
         if (pipe(ends) != 0) return static_cast<std::FILE*>(nullptr);
         close(ends[0]);
         return fdopen(ends[1], "w");
       },
       "Broken pipe"},
  };
  for (const Output& output : outputs) {
    SCOPED_TRACE(output.name);
    std::FILE* out = output.open();
    ASSERT_NE(out, nullptr);
    LineNarration lines(out);
    Narration narration;
    narration.sentences = {"Game #1. Weigh #1.", "How many balls do you want on each side?"};
    testing::internal::CaptureStderr();
    lines.tell(narration);
    lines.tell(narration);
    lines.ended();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, std::string("twelveballs: narration stopped: standard output cannot be written (") + output.reason + ")\n");
    EXPECT_TRUE(lines.failed());
    std::fclose(out);
  }
  std::signal(SIGPIPE, previous);
}

// Into a working output every sentence is a line, and nothing fails.
TEST(LineNarration, EachSentenceIsALine) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  LineNarration lines(out);
  Narration narration;
  narration.sentences = {"Which ball?", "L or H?"};
  lines.tell(narration);
  lines.ended();
  std::rewind(out);
  char text[64] = {};
  EXPECT_EQ(std::fread(text, 1, sizeof text - 1, out), 40u);
  EXPECT_STREQ(text, "Which ball?\nL or H?\nThe game has ended.\n");
  EXPECT_FALSE(lines.failed());
  std::fclose(out);
}

}  // namespace
