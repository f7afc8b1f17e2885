// The judgement of a method: answers left by the game's tilt rule, the best weighing of each
// moment, and the weighings the best method still needs. Checked against a count over every one
// of the weighings a player can make, one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <random>
#include <vector>

#include "rules/methodJudgement.h"

namespace {

constexpr ScaleOutcome leftDown = ScaleOutcome::LeftDown;
constexpr ScaleOutcome rightDown = ScaleOutcome::RightDown;
constexpr ScaleOutcome level = ScaleOutcome::Level;

OddBall odd(char letter, char weight) { return {letter - 'A', weight == 'H'}; }

// Every weighing a player can make: 1 to 6 different balls on each pan, as many on each.
const std::vector<PanLoad>& everyWeighing() {
  static const std::vector<PanLoad> all = [] {
    std::vector<PanLoad> found;
    for (unsigned left = 1; left < (1u << ballCount); ++left) {
      const int size = std::popcount(left);
      if (size > 6) continue;
      const unsigned rest = ((1u << ballCount) - 1) & ~left;
      for (unsigned right = rest; right != 0; right = (right - 1) & rest) {
        if (std::popcount(right) == size)
          found.push_back({static_cast<std::uint16_t>(left), static_cast<std::uint16_t>(right)});
      }
    }
    return found;
  }();
  return all;
}

// The answers that send the left pan down (a heavy ball on it, a light one on the right), the
// right pan down, as bit masks.
std::uint32_t spread(unsigned pan, int bit) {
  std::uint32_t mask = 0;
  for (int ball = 0; ball < ballCount; ++ball) {
    if ((pan >> ball) & 1u) mask |= 1u << (2 * ball + bit);
  }
  return mask;
}

// The best bound the slow way: every weighing, one by one.
int bestGuaranteeOneByOne(AnswerSet possible) {
  int best = possibleAnswersAtStart;
  for (const PanLoad& pans : everyWeighing()) {
    const int down = std::popcount(possible.bits & (spread(pans.left, 0) | spread(pans.right, 1)));
    const int up = std::popcount(possible.bits & (spread(pans.left, 1) | spread(pans.right, 0)));
    const int worst = std::max({down, up, possible.size() - down - up});
    best = std::min(best, worst);
  }
  return best;
}

// The answers of `possible` that each outcome of a weighing leaves: left down, right down, level.
std::array<AnswerSet, 3> splitOneByOne(AnswerSet possible, const PanLoad& pans) {
  const std::uint32_t down = possible.bits & (spread(pans.left, 0) | spread(pans.right, 1));
  const std::uint32_t up = possible.bits & (spread(pans.left, 1) | spread(pans.right, 0));
  return {AnswerSet{down}, AnswerSet{up}, AnswerSet{possible.bits & ~down & ~up}};
}

// True when some weighings, tried one by one, are sure to leave one answer within `weighings`
// (one or two).
bool solvableOneByOne(AnswerSet possible, int weighings) {
  if (possible.size() <= 1) return true;
  if (weighings == 0) return false;
  const int perOutcome = weighings == 1 ? 1 : 3;  // no more than the weighings after it can settle
  for (const PanLoad& pans : everyWeighing()) {
    const auto parts = splitOneByOne(possible, pans);
    if (std::all_of(parts.begin(), parts.end(), [&](AnswerSet part) {
          return part.size() <= perOutcome && solvableOneByOne(part, weighings - 1);
        })) {
      return true;
    }
  }
  return false;
}

AnswerSet after(const std::vector<RecordedWeighing>& weighings) { return judgeMethod(weighings).stillPossible; }

TEST(MethodJudgement, ThereAreAbout74000WeighingsToChooseFrom) { EXPECT_EQ(everyWeighing().size(), 73788u); }

TEST(MethodJudgement, TheTiltFollowsTheGamesRuleWhereverTheOddBallLies) {
  struct Case {
    const char* name;
    OddBall answer;
    const char* left;
    const char* right;
    ScaleOutcome expected;
  };
  const Case cases[] = {
      {"heavy on the left", odd('C', 'H'), "ABC", "DEF", leftDown},
      {"light on the left", odd('C', 'L'), "ABC", "DEF", rightDown},
      {"heavy on the right", odd('E', 'H'), "ABC", "DEF", rightDown},
      {"light on the right", odd('E', 'L'), "ABC", "DEF", leftDown},
      {"heavy on neither", odd('L', 'H'), "ABC", "DEF", level},
      {"light on neither", odd('L', 'L'), "ABC", "DEF", level},
      {"lower-case letters", odd('C', 'H'), "abc", "def", leftDown},
      // The game searches the left pan first, so a ball on both pans counts where it is on the left.
      {"heavy on both pans", odd('A', 'H'), "AB", "AC", leftDown},
      {"light on both pans", odd('A', 'L'), "AB", "AC", rightDown},
      // Only the odd ball decides: more balls on the right do not pull it down.
      {"heavy alone against two", odd('A', 'H'), "A", "BC", leftDown},
      {"absent, one against two", odd('L', 'H'), "A", "BC", level},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(outcomeFor(c.answer, pansFromLetters(c.left, c.right)), c.expected);
  }
}

TEST(MethodJudgement, CountsAnswersLeftTheirWorstCaseAndTheBestBound) {
  struct Case {
    const char* name;
    std::vector<RecordedWeighing> weighings;
    std::vector<int> answersLeft;
    std::vector<int> worstCase;
    std::vector<int> bestGuarantee;
  };
  const Case cases[] = {
      {"four against four, level", {{1, "ABCD", "EFGH", level}}, {8}, {8}, {8}},
      {"four against four, left down", {{1, "ABCD", "EFGH", leftDown}}, {8}, {8}, {8}},
      {"four against four, right down", {{1, "ABCD", "EFGH", rightDown}}, {8}, {8}, {8}},
      {"two against two, level", {{1, "AB", "CD", level}}, {16}, {16}, {8}},
      {"two against two, down", {{1, "AB", "CD", leftDown}}, {4}, {16}, {8}},
      {"six against six can never stay level", {{1, "ABCDEF", "GHIJKL", leftDown}}, {12}, {12}, {8}},
      {"after a level four against four the best leaves 3",
       {{1, "ABCD", "EFGH", level}, {2, "IJK", "ABC", leftDown}},
       {8, 3},
       {8, 3},
       {8, 3}},
      {"a repeated weighing adds nothing",
       {{1, "ABCD", "EFGH", leftDown}, {2, "ABCD", "EFGH", leftDown}},
       {8, 8},
       {8, 8},
       {8, 3}},
      {"balls kept on their sides add nothing",
       {{1, "ABCD", "EFGH", rightDown}, {2, "ABC", "EFG", rightDown}},
       {8, 6},
       {8, 6},
       {8, 3}},
      {"the same balls swapped over add nothing",
       {{1, "ABCD", "EFGH", leftDown}, {2, "EFGH", "ABCD", rightDown}},
       {8, 8},
       {8, 8},
       {8, 3}},
      {"balls already cleared add nothing",
       {{1, "ABCD", "EFGH", level}, {2, "I", "J", leftDown}, {3, "K", "L", level}},
       {8, 2, 2},
       {8, 4, 2},
       {8, 3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MethodJudgement judgement = judgeMethod(c.weighings);
    ASSERT_EQ(judgement.weighings.size(), c.weighings.size());
    for (std::size_t i = 0; i < c.weighings.size(); ++i) {
      SCOPED_TRACE("weighing " + std::to_string(i + 1));
      EXPECT_EQ(judgement.weighings[i].number, c.weighings[i].number);
      EXPECT_EQ(judgement.weighings[i].answersLeft, c.answersLeft[i]);
      EXPECT_EQ(judgement.weighings[i].worstCase, c.worstCase[i]);
      EXPECT_EQ(judgement.weighings[i].bestGuarantee, c.bestGuarantee[i]);
    }
  }
}

// The count after a weighing is what that outcome left, so a poor weighing with a lucky outcome
// leaves fewer than the best bound; what it could have left (its worst case) never does.
TEST(MethodJudgement, ALuckyOutcomeCanLeaveFewerThanTheBestBoundButNotItsWorstCase) {
  const MethodJudgement judgement = judgeMethod({{1, "A", "B", leftDown}});
  EXPECT_EQ(judgement.weighings[0].answersLeft, 2);
  EXPECT_EQ(judgement.weighings[0].worstCase, 20);
  EXPECT_EQ(judgement.weighings[0].bestGuarantee, 8);
  EXPECT_TRUE(judgement.weighings[0].fellShort());
  EXPECT_EQ(judgement.stillPossible, (AnswerSet{(1u << 0) | (1u << 3)}));  // A heavier, B lighter
}

TEST(MethodJudgement, TheClassicThreeWeighingsLeaveOnlyTheOddBall) {
  const MethodJudgement judgement =
      judgeMethod({{1, "ABCD", "EFGH", level}, {2, "IJK", "ABC", leftDown}, {3, "I", "J", level}});
  ASSERT_EQ(judgement.weighings.size(), 3u);
  for (const WeighingJudgement& weighing : judgement.weighings) EXPECT_FALSE(weighing.fellShort()) << weighing.number;
  EXPECT_EQ(judgement.weighings[2].answersLeft, 1);
  EXPECT_EQ(judgement.stillPossible.onlyAnswer(), odd('K', 'H'));
  EXPECT_EQ(judgement.weighingsStillNeeded, 0);
}

TEST(MethodJudgement, WeighingsNeededByTheBestMethod) {
  struct Case {
    const char* name;
    AnswerSet possible;
    int expected;
  };
  AnswerSet ballAEitherWay;
  ballAEitherWay.add(odd('A', 'H'));
  ballAEitherWay.add(odd('A', 'L'));
  AnswerSet twoHeavy;
  twoHeavy.add(odd('A', 'H'));
  twoHeavy.add(odd('B', 'H'));
  AnswerSet one;
  one.add(odd('F', 'L'));
  const Case cases[] = {
      {"all 24 answers", AnswerSet::every(), 3},
      {"after a level four against four", after({{1, "ABCD", "EFGH", level}}), 2},
      {"after four against four went down", after({{1, "ABCD", "EFGH", leftDown}}), 2},
      {"after one against one stayed level", after({{1, "A", "B", level}}), 3},
      {"one ball, heavier or lighter", ballAEitherWay, 1},
      {"two balls, both heavier", twoHeavy, 1},
      {"one answer", one, 0},
      {"no answer", AnswerSet{}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(weighingsNeeded(c.possible), c.expected);
  }
}

// The search by classes of balls gives what a search of every weighing one by one gives, for
// sets met in play and for sets of any shape.
TEST(MethodJudgement, TheBestBoundIsTheSmallestWorstCaseOverEveryWeighing) {
  std::mt19937 random(12);
  std::vector<AnswerSet> sets = {AnswerSet::every(), AnswerSet{}, after({{1, "ABCD", "EFGH", level}}),
                                 after({{1, "AB", "CD", leftDown}})};
  for (int i = 0; i < 40; ++i) sets.push_back({static_cast<std::uint32_t>(random()) & AnswerSet::every().bits});
  for (int i = 0; i < 40; ++i) {
    // Sparse sets: a few answers only.
    sets.push_back({static_cast<std::uint32_t>(random() & random() & random()) & AnswerSet::every().bits});
  }
  for (const AnswerSet& possible : sets) {
    SCOPED_TRACE("answers " + std::to_string(possible.bits));
    EXPECT_EQ(bestGuarantee(possible), bestGuaranteeOneByOne(possible));
  }
}

// The fewest weighings, for sets of up to nine answers (two weighings at the most), are those a
// search of every weighing one by one finds.
TEST(MethodJudgement, TheWeighingsNeededAreThoseASearchOfEveryWeighingFinds) {
  std::mt19937 random(7);
  for (int i = 0; i < 12; ++i) {
    AnswerSet possible;
    const int size = 2 + i % 8;
    while (possible.size() < size) possible.add({static_cast<int>(random() % ballCount), random() % 2 == 0});
    SCOPED_TRACE("answers " + std::to_string(possible.bits));
    const int expected = solvableOneByOne(possible, 1) ? 1 : solvableOneByOne(possible, 2) ? 2 : 3;
    EXPECT_EQ(weighingsNeeded(possible), expected);
  }
}

// Random games: the answer drawn, then one to seven weighings of random balls, each with the
// outcome the game gives for that answer.
TEST(MethodJudgement, RandomGamesKeepTheTrueAnswerAndNeverBeatTheBestBound) {
  std::mt19937 random(2024);
  for (int game = 0; game < 300; ++game) {
    const OddBall answer{static_cast<int>(random() % ballCount), random() % 2 == 0};
    const int weighingCount = 1 + static_cast<int>(random() % 7);
    std::vector<RecordedWeighing> weighings;
    for (int w = 1; w <= weighingCount; ++w) {
      std::string order = "ABCDEFGHIJKL";
      std::shuffle(order.begin(), order.end(), random);
      const std::size_t perPan = 1 + random() % 6;
      RecordedWeighing weighing{w, order.substr(0, perPan), order.substr(perPan, perPan), level};
      weighing.outcome = outcomeFor(answer, pansFromLetters(weighing.left, weighing.right));
      weighings.push_back(weighing);
    }
    SCOPED_TRACE("game " + std::to_string(game));
    const MethodJudgement judgement = judgeMethod(weighings);
    int before = possibleAnswersAtStart;
    for (const WeighingJudgement& judged : judgement.weighings) {
      EXPECT_GE(judged.worstCase, judged.bestGuarantee);
      EXPECT_LE(judged.answersLeft, judged.worstCase);
      EXPECT_LE(judged.answersLeft, before);
      EXPECT_GE(judged.answersLeft, 1);
      before = judged.answersLeft;
    }
    EXPECT_TRUE(judgement.stillPossible.contains(answer));
    // Each weighing at most splits the answers in three.
    const int left = judgement.stillPossible.size();
    EXPECT_GE(judgement.weighingsStillNeeded, static_cast<int>(std::ceil(std::log(left) / std::log(3) - 1e-9)));
    EXPECT_LE(judgement.weighingsStillNeeded, 3);
  }
}

}  // namespace
