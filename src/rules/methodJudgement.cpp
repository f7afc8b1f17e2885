#include "rules/methodJudgement.h"

#include <algorithm>
#include <bit>

namespace {

std::uint32_t answerBit(OddBall answer) { return 1u << (2 * answer.ball + (answer.heavier ? 0 : 1)); }
bool holds(std::uint16_t pan, int ball) { return ((pan >> ball) & 1u) != 0; }

// How many balls there are of each class, by what is still possible for them.
struct BallClasses {
  int either = 0;     // heavier or lighter
  int heavyOnly = 0;  // heavier, not lighter
  int lightOnly = 0;  // lighter, not heavier
  int known = 0;      // neither: known to be a good ball
  int answers() const { return 2 * either + heavyOnly + lightOnly; }
};

BallClasses classesOf(AnswerSet possible) {
  BallClasses classes;
  for (int ball = 0; ball < ballCount; ++ball) {
    const bool heavy = possible.contains({ball, true});
    const bool light = possible.contains({ball, false});
    int& count = heavy ? (light ? classes.either : classes.heavyOnly) : (light ? classes.lightOnly : classes.known);
    ++count;
  }
  return classes;
}

// How many balls of each class that may still be odd one pan holds.
struct PanClasses {
  int either = 0;
  int heavyOnly = 0;
  int lightOnly = 0;
  int size() const { return either + heavyOnly + lightOnly; }
};

// The classes after each outcome of weighing `left` against `right`. Down, a pan's balls can only
// be heavy and the other pan's only light; level, every ball on the scale is known to be good.
struct Outcomes {
  BallClasses leftDown;
  BallClasses rightDown;
  BallClasses level;
  int worst() const { return std::max({leftDown.answers(), rightDown.answers(), level.answers()}); }
};

BallClasses tipped(const PanClasses& down, const PanClasses& up) {
  BallClasses after;
  after.heavyOnly = down.either + down.heavyOnly;
  after.lightOnly = up.either + up.lightOnly;
  after.known = ballCount - after.heavyOnly - after.lightOnly;
  return after;
}

Outcomes outcomesOf(const BallClasses& before, const PanClasses& left, const PanClasses& right) {
  BallClasses level = before;
  level.either -= left.either + right.either;
  level.heavyOnly -= left.heavyOnly + right.heavyOnly;
  level.lightOnly -= left.lightOnly + right.lightOnly;
  level.known = ballCount - level.either - level.heavyOnly - level.lightOnly;
  return {tipped(left, right), tipped(right, left), level};
}

// Calls `visit(left, right)` for what the pans hold of the classes, for every weighing of 1 to 6
// balls a pan that can be made: the smaller pan is made up with known good balls (which change
// no outcome), so a pair is possible when there are enough of them. Stops, giving true, at the
// first pair for which `visit` gives true.
template <class Visit>
bool anyWeighing(const BallClasses& c, Visit&& visit) {
  for (int e1 = 0; e1 <= std::min(c.either, maxBallsPerSide); ++e1) {
    for (int h1 = 0; h1 <= std::min(c.heavyOnly, maxBallsPerSide - e1); ++h1) {
      for (int l1 = 0; l1 <= std::min(c.lightOnly, maxBallsPerSide - e1 - h1); ++l1) {
        const PanClasses left{e1, h1, l1};
        for (int e2 = 0; e2 <= std::min(c.either - e1, maxBallsPerSide); ++e2) {
          for (int h2 = 0; h2 <= std::min(c.heavyOnly - h1, maxBallsPerSide - e2); ++h2) {
            for (int l2 = 0; l2 <= std::min(c.lightOnly - l1, maxBallsPerSide - e2 - h2); ++l2) {
              const PanClasses right{e2, h2, l2};
              const int perPan = std::max(left.size(), right.size());
              if (perPan == 0 || 2 * perPan - left.size() - right.size() > c.known) continue;
              if (visit(left, right)) return true;
            }
          }
        }
      }
    }
  }
  return false;
}

// True when `weighings` weighings are sure to leave at most one answer.
bool solvableIn(const BallClasses& classes, int weighings) {
  const int answers = classes.answers();
  if (answers <= 1) return true;
  if (weighings == 0) return false;
  int perOutcome = 1;  // what one outcome may leave: 3 to the power of the weighings after it
  for (int i = 1; i < weighings; ++i) perOutcome *= 3;
  if (answers > 3 * perOutcome) return false;
  return anyWeighing(classes, [&](const PanClasses& left, const PanClasses& right) {
    const Outcomes after = outcomesOf(classes, left, right);
    if (after.worst() > perOutcome) return false;
    return solvableIn(after.leftDown, weighings - 1) && solvableIn(after.rightDown, weighings - 1) &&
           solvableIn(after.level, weighings - 1);
  });
}

}  // namespace

int AnswerSet::size() const { return std::popcount(bits); }
bool AnswerSet::contains(OddBall answer) const { return (bits & answerBit(answer)) != 0; }
void AnswerSet::add(OddBall answer) { bits |= answerBit(answer); }

std::optional<OddBall> AnswerSet::onlyAnswer() const {
  if (size() != 1) return std::nullopt;
  const int index = std::countr_zero(bits);
  return OddBall{index / 2, index % 2 == 0};
}

PanLoad pansFromLetters(std::string_view left, std::string_view right) {
  auto pan = [](std::string_view letters) {
    std::uint16_t bits = 0;
    for (const char c : letters) {
      if (c >= 'A' && c < 'A' + ballCount) bits = static_cast<std::uint16_t>(bits | 1u << (c - 'A'));
      if (c >= 'a' && c < 'a' + ballCount) bits = static_cast<std::uint16_t>(bits | 1u << (c - 'a'));
    }
    return bits;
  };
  return {pan(left), pan(right)};
}

ScaleOutcome outcomeFor(OddBall answer, PanLoad pans) {
  const OddBallPan pan = holds(pans.left, answer.ball)    ? OddBallPan::Left
                         : holds(pans.right, answer.ball) ? OddBallPan::Right
                                                          : OddBallPan::Neither;
  return tiltFor(pan, answer.heavier);
}

AnswerSet answersAfter(AnswerSet possible, PanLoad pans, ScaleOutcome outcome) {
  AnswerSet after;
  for (int ball = 0; ball < ballCount; ++ball) {
    for (const bool heavier : {true, false}) {
      const OddBall answer{ball, heavier};
      if (possible.contains(answer) && outcomeFor(answer, pans) == outcome) after.add(answer);
    }
  }
  return after;
}

int worstCase(AnswerSet possible, PanLoad pans) {
  return std::max({answersAfter(possible, pans, ScaleOutcome::LeftDown).size(),
                   answersAfter(possible, pans, ScaleOutcome::RightDown).size(),
                   answersAfter(possible, pans, ScaleOutcome::Level).size()});
}

int bestGuarantee(AnswerSet possible) {
  const BallClasses classes = classesOf(possible);
  // Any one ball against another leaves at most every answer, so this is the bound to improve.
  int best = classes.answers();
  anyWeighing(classes, [&](const PanClasses& left, const PanClasses& right) {
    best = std::min(best, outcomesOf(classes, left, right).worst());
    return false;
  });
  return best;
}

int weighingsNeeded(AnswerSet possible) {
  const BallClasses classes = classesOf(possible);
  // Three weighings always do (they do for all 24 answers), so the loop ends by the fourth turn.
  for (int weighings = 0; weighings < possibleAnswersAtStart; ++weighings) {
    if (solvableIn(classes, weighings)) return weighings;
  }
  return possibleAnswersAtStart;
}

MethodJudgement judgeMethod(const std::vector<RecordedWeighing>& weighings) {
  MethodJudgement judgement;
  for (const RecordedWeighing& weighing : weighings) {
    const PanLoad pans = pansFromLetters(weighing.left, weighing.right);
    WeighingJudgement judged;
    judged.number = weighing.number;
    judged.bestGuarantee = bestGuarantee(judgement.stillPossible);
    judged.worstCase = worstCase(judgement.stillPossible, pans);
    judgement.stillPossible = answersAfter(judgement.stillPossible, pans, weighing.outcome);
    judged.answersLeft = judgement.stillPossible.size();
    judgement.weighings.push_back(judged);
  }
  judgement.weighingsStillNeeded = weighingsNeeded(judgement.stillPossible);
  return judgement;
}
