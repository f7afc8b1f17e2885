// The sentences that sum up a method: the verdict, what is still possible, the weighings left
// out; and that none of them names the answer before only one is left.
#include <gtest/gtest.h>

#include <vector>

#include "rules/methodVerdict.h"

namespace {

// Checks the wording that sums up a player's weighings. Recorded weighings go through judgeMethod,
// and the one judgement it returns is then put into words twice: by verdictLines, on how good the
// weighings were, and by stillPossibleSentence, on what they leave open. The line on unfinished
// weighings is tested apart, from plain weighing numbers.
constexpr ScaleOutcome leftDown = ScaleOutcome::LeftDown;
constexpr ScaleOutcome level = ScaleOutcome::Level;

// Joins the parts with nothing between them, so each part must carry its own spaces and
// punctuation. The emphasis flags are dropped here.
std::string sentence(const MethodJudgement& judgement) {
  std::string text;
  for (const SentencePart& part : stillPossibleSentence(judgement)) text += part.text;
  return text;
}

TEST(MethodVerdict, SaysWhatTheWeighingsLeftAndWhatTheBestWouldHave) {
  struct Case {
    const char* name;
    std::vector<RecordedWeighing> weighings;
    // Empty before any weighing; with several poor weighings, a line naming them all comes before
    // the detail of one.
    std::vector<std::string> verdict;
    std::string stillPossible;
  };
  const Case cases[] = {
      {"before any weighing", {}, {}, "24 answers are possible; the best method needs 3 weighings."},
      {"a good first weighing",
       {{1, "ABCD", "EFGH", level}},
       {"Every weighing was as good as any could be."},
       "8 answers are left; the best method needs 2 more weighings."},
      {"a poor first weighing",
       {{1, "A", "B", level}},
       {"Weighing 1 left up to 20 answers; the best would have left 8."},
       "20 answers are left; the best method needs 3 more weighings."},
      {"a poor second weighing",
       {{1, "ABCD", "EFGH", level}, {2, "IJ", "AB", leftDown}},
       {"Weighing 2 left up to 4 answers; the best would have left 3."},
       "2 answers are left; the best method needs 1 more weighing."},
      {"several poor weighings",
       {{1, "A", "B", level}, {2, "CDEF", "GHIA", level}, {3, "J", "A", level}, {4, "K", "A", level}},
       {"Weighings 1 and 3 fell short of the best.", "Weighing 1 left up to 20 answers; the best would have left 8."},
       "2 answers are left; the best method needs 1 more weighing."},
      {"the classic three",
       {{1, "ABCD", "EFGH", level}, {2, "IJK", "ABC", leftDown}, {3, "I", "J", level}},
       {"Every weighing was as good as any could be."},
       "Only K heavier is left."},
      {"down to a light ball",
       {{1, "ABCD", "EFGH", leftDown}, {2, "ABE", "CDF", level}, {3, "A", "G", leftDown}},
       {"Every weighing was as good as any could be."},
       "Only G lighter is left."},
      // Weighings made with another game's answer can contradict one another.
      {"weighings that no answer fits",
       {{1, "A", "B", leftDown}, {2, "A", "C", ScaleOutcome::RightDown}},
       {"Weighing 1 left up to 20 answers; the best would have left 8."},
       "No answer fits all these weighings."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MethodJudgement judgement = judgeMethod(c.weighings);
    EXPECT_EQ(verdictLines(judgement), c.verdict);
    EXPECT_EQ(sentence(judgement), c.stillPossible);
  }
}

TEST(MethodVerdict, OnlyTheOneAnswerLeftIsEmphasised) {
  const auto parts = stillPossibleSentence(
      judgeMethod({{1, "ABCD", "EFGH", level}, {2, "IJK", "ABC", leftDown}, {3, "I", "J", level}}));
  // Fatal, because parts[1] is read next and must exist. The answer stands in a part of its own,
  // between the words before and after it.
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_TRUE(parts[1].emphasis);
  EXPECT_EQ(parts[1].text, "K heavier");
}

// Two answers left of one ball, or of two: nothing on the page names a ball yet.
TEST(MethodVerdict, NoBallIsNamedWhileMoreThanOneAnswerIsLeft) {
  const std::vector<std::vector<RecordedWeighing>> games = {
      {{1, "ABCD", "EFGH", level}, {2, "IJ", "AB", leftDown}},    // I heavier or J heavier
      {{1, "ABCD", "EFGH", level}, {2, "IJK", "ABC", level}},     // L heavier or lighter
      {{1, "ABCD", "EFGH", leftDown}, {2, "ABE", "CDF", level}},  // G lighter or H lighter
  };
  for (const auto& weighings : games) {
    const MethodJudgement judgement = judgeMethod(weighings);
    // The rule under test holds only while several answers remain; with one left, naming the ball
    // would be right.
    ASSERT_EQ(judgement.stillPossible.size(), 2);
    std::string all = sentence(judgement);
    for (const std::string& line : verdictLines(judgement)) all += line;
    for (char ball = 'A'; ball <= 'L'; ++ball) {
      // Looks for the letter together with its word, since a bare capital also occurs in ordinary
      // text, such as the E of "Every weighing".
      EXPECT_EQ(all.find(std::string(1, ball) + " heavier"), std::string::npos) << all;
      EXPECT_EQ(all.find(std::string(1, ball) + " lighter"), std::string::npos) << all;
    }
  }
}

TEST(MethodVerdict, NamesTheWeighingsLeftOut) {
  EXPECT_EQ(unfinishedLine({}), "");
  // The list holds the weighings' own numbers, not a count, and a single one takes the singular
  // "was" and "is".
  EXPECT_EQ(unfinishedLine({3}), "Weighing 3 was not finished and is left out.");
  EXPECT_EQ(unfinishedLine({2, 5}), "Weighings 2 and 5 were not finished and are left out.");
  EXPECT_EQ(unfinishedLine({1, 2, 7}), "Weighings 1, 2 and 7 were not finished and are left out.");
}

}  // namespace
