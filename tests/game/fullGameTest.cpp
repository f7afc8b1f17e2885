// Whole games played from what the screen shows: three weighings the classic way (four against
// four, then the follow-ups), read from the record rows, find every one of the 24 answers.
#include <gtest/gtest.h>

#include <string>

#include "gamePlay.h"

namespace {

enum class Tilt { LeftDown, RightDown, Level, Unreadable };

Tilt mirrored(Tilt t) {
  if (t == Tilt::LeftDown) return Tilt::RightDown;
  if (t == Tilt::RightDown) return Tilt::LeftDown;
  return t;
}

// A player at the screen: weighs, then reads the tilt off the weighing's record row.
class Player {
 public:
  explicit Player(Harness& h) : h_(h) {}

  Tilt weigh(const std::string& left, const std::string& right) {
    ::weigh(h_, left, right);
    const Tilt tilt = tiltInRecordRow(++weighings_);
    // The picture on screen says the same as the record row.
    const char* beams = tilt == Tilt::LeftDown ? "left-down" : tilt == Tilt::RightDown ? "right-down" : "level";
    EXPECT_EQ(beamsOnScreen(h_), beams) << "weighing " << weighings_;
    pressKeyAfterOutcome(h_);
    return tilt;
  }
  int weighings() const { return weighings_; }

 private:
  Tilt tiltInRecordRow(int weighing) const {
    const int row = 19 + weighing;
    const bool leftDown = textAt(h_, row, 6, 3) == " \\/";
    const bool rightDown = textAt(h_, row, 36, 3) == " \\/";
    const bool level = textAt(h_, row, 36, 3) == " --";
    if (leftDown + rightDown + level != 1) return Tilt::Unreadable;
    return leftDown ? Tilt::LeftDown : rightDown ? Tilt::RightDown : Tilt::Level;
  }
  Harness& h_;
  int weighings_ = 0;
};

struct Found {
  char ball = '?';
  char weight = '?';
};

// I J K L are left when A..H balance; the odd one is then among them.
Found amongTheLastFour(Player& player) {
  const Tilt second = player.weigh("IJK", "ABC");
  if (second == Tilt::Level) return {'L', player.weigh("L", "A") == Tilt::LeftDown ? 'H' : 'L'};
  const char weight = second == Tilt::LeftDown ? 'H' : 'L';
  const Tilt third = player.weigh("I", "J");
  if (third == Tilt::Level) return {'K', weight};
  const bool iWentDown = third == Tilt::LeftDown;
  return {(weight == 'H') == iWentDown ? 'I' : 'J', weight};
}

// A..D went down against E..H (when `mirror`, up): one of A..D is heavy or one of E..H light.
Found amongTheFirstEight(Player& player, bool mirror) {
  auto weigh = [&](const char* left, const char* right) {
    const Tilt t = player.weigh(left, right);
    return mirror ? mirrored(t) : t;
  };
  auto found = [&](char ball, char weight) {
    return Found{ball, mirror ? (weight == 'H' ? 'L' : 'H') : weight};
  };
  const Tilt second = weigh("ABE", "CFI");
  if (second == Tilt::LeftDown) {
    const Tilt third = weigh("A", "B");
    return third == Tilt::LeftDown ? found('A', 'H') : third == Tilt::RightDown ? found('B', 'H') : found('F', 'L');
  }
  if (second == Tilt::RightDown) return weigh("E", "I") == Tilt::RightDown ? found('E', 'L') : found('C', 'H');
  const Tilt third = weigh("G", "H");
  return third == Tilt::LeftDown ? found('H', 'L') : third == Tilt::RightDown ? found('G', 'L') : found('D', 'H');
}

Found findTheOddBall(Player& player) {
  const Tilt first = player.weigh("ABCD", "EFGH");
  if (first == Tilt::Level) return amongTheLastFour(player);
  return amongTheFirstEight(player, first == Tilt::RightDown);
}

class FullGame : public testing::TestWithParam<int> {};

TEST_P(FullGame, FindsTheOddBallInThreeWeighingsAndIsJudgedRight) {
  const char ball = static_cast<char>('A' + GetParam() / 2);
  const char weight = GetParam() % 2 ? 'H' : 'L';
  Harness h;
  h.settle();
  h.scriptAnswers({std::string{ball, weight}});
  Player player(h);
  const Found found = findTheOddBall(player);
  EXPECT_EQ(player.weighings(), 3);
  EXPECT_EQ(found.ball, ball);
  EXPECT_EQ(found.weight, weight);

  h.pressF(8);
  h.runUntilInput();
  h.answer(std::string(1, found.ball));
  h.answer(std::string(1, found.weight));
  EXPECT_EQ(textAt(h, 23, 72, 5), "Right");
  EXPECT_EQ(weighCountOf(h.program.state, 1), 3);
}

std::string answerName(const testing::TestParamInfo<int>& info) {
  return std::string(1, static_cast<char>('A' + info.param / 2)) + (info.param % 2 ? "H" : "L");
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, FullGame, testing::Range(0, 24), answerName);

}  // namespace
