#include "bookPlay.h"

#include <vector>

namespace {

// One of the 24 possibilities: a ball "A".."L" and whether it is heavier.
struct Suspect {
  char ball;
  bool heavy;
};

enum class Tilt { LeftDown, RightDown, Level };

// Enough pauses to reach the next prompt in a game that goes as it must (a tilted outcome
// pauses before its picture); a game gone wrong is not waited for longer.
constexpr int pausesToAPrompt = 50;

// Types the line at the prompt the program waits at; false (typing nothing) when it waits at none.
bool answer(Harness& h, const std::string& line) {
  if (h.waiting() != Engine::Waiting::Line) return false;
  h.type(line + "\r");
  h.runUntilInput(pausesToAPrompt);
  return true;
}

// How the scale must come out if `s` is the odd ball.
Tilt tiltIf(const Suspect& s, const std::string& left, const std::string& right) {
  const bool onLeft = left.find(s.ball) != std::string::npos;
  const bool onRight = right.find(s.ball) != std::string::npos;
  if (!onLeft && !onRight) return Tilt::Level;
  return onLeft == s.heavy ? Tilt::LeftDown : Tilt::RightDown;
}

// The third weighing of the method, from the suspects left (at most three): two suspects of the
// same weight against each other (the third, if any, is the one when they balance), or the one
// ball left against a good one.
void thirdWeighing(const std::vector<Suspect>& left, std::string& onLeft, std::string& onRight) {
  for (std::size_t i = 0; i < left.size(); ++i) {
    for (std::size_t j = i + 1; j < left.size(); ++j) {
      if (left[i].heavy == left[j].heavy && left[i].ball != left[j].ball) {
        onLeft = std::string(1, left[i].ball);
        onRight = std::string(1, left[j].ball);
        return;
      }
    }
  }
  onLeft = std::string(1, left.empty() ? 'A' : left[0].ball);
  onRight = onLeft == "A" ? "B" : "A";
}

// F1, F2 in the rocking, the count and one letter a line; gives the tilt the screen shows.
bool weigh(Harness& h, const std::string& left, const std::string& right, Tilt& tilt, std::string& fault) {
  h.pressF(1);
  h.settle();
  h.pressF(2);
  h.runUntilInput(pausesToAPrompt);
  if (!answer(h, std::to_string(left.size()))) {
    fault = "no count prompt after F2";
    return false;
  }
  for (const char c : left + right) {
    if (!answer(h, std::string(1, c))) {
      fault = "no prompt for the letter " + std::string(1, c);
      return false;
    }
  }
  const std::string beams = beamsOnScreen(h);
  if (h.waiting() != Engine::Waiting::Key || (beams != "level" && beams != "left-down" && beams != "right-down")) {
    fault = "no outcome after the weighing (beams \"" + beams + "\")";
    return false;
  }
  tilt = beams == "level" ? Tilt::Level : (beams == "left-down" ? Tilt::LeftDown : Tilt::RightDown);
  h.press(KeyPress::typed(' '));
  h.settle();
  return true;
}

}  // namespace

BookGame playByTheBook(Harness& h, std::mt19937& random, bool first) {
  BookGame game;
  if (!first) {
    const float gameBefore = h.program.state.gameNo;
    h.pressF(9);
    h.settle();
    if (h.program.state.gameNo != gameBefore + 1) {
      game.fault = "F9 did not start a new game";
      return game;
    }
  }
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // START draws the odd ball and its weight from these two values.
  h.program.display.scriptRandom({unit(random), unit(random)});

  std::vector<Suspect> suspects;
  for (char ball = 'A'; ball <= 'L'; ++ball) {
    suspects.push_back({ball, true});
    suspects.push_back({ball, false});
  }
  std::string left = "ABCD", right = "EFGH";
  for (int weighing = 1; weighing <= 3; ++weighing) {
    Tilt tilt{};
    if (!weigh(h, left, right, tilt, game.fault)) return game;
    std::vector<Suspect> kept;
    for (const Suspect& s : suspects) {
      if (tiltIf(s, left, right) == tilt) kept.push_back(s);
    }
    suspects = kept;
    if (weighing == 1) {
      left = tilt == Tilt::Level ? "IJK" : "ABE";
      right = tilt == Tilt::Level ? "ABC" : "CDF";
    } else {
      thirdWeighing(suspects, left, right);
    }
  }
  if (suspects.size() != 1) {
    game.fault = std::to_string(suspects.size()) + " suspects after three weighings";
    return game;
  }
  game.deduced = std::string(1, suspects[0].ball) + (suspects[0].heavy ? "H" : "L");
  h.pressF(8);
  h.runUntilInput(pausesToAPrompt);
  if (!answer(h, game.deduced.substr(0, 1)) || !answer(h, game.deduced.substr(1, 1))) {
    game.fault = "no prompt for the solution after F8";
    return game;
  }
  const std::string verdict = h.row(23).substr(71, 5);
  if (verdict != "Right") game.fault = "verdict \"" + verdict + "\" for " + game.deduced;
  return game;
}
