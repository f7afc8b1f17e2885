// F8 SOLVE: asks for the odd ball and its weight on the free row of the record panel, answers
// "Right" or "Wrong", keeps the replies for the review and, after a key, starts the puzzle again.
#include <string>
#include <utility>

#include "program/shell/program.h"
#include "program/shell/routines.h"
#include "rules/screenPlaces.h"

namespace {

// A reply beginning with "a".."l" becomes that one letter in upper case; any other stays as typed.
std::string foldedReply(const std::string& reply) {
  if (reply.empty()) return reply;
  const auto code = static_cast<unsigned char>(reply[0]);
  if (code >= 'a' && code <= 'l') return std::string(1, static_cast<char>(code - 32));
  return reply;
}

// "Which ball ? " or "L or H ? " at its place; gives the line typed.
Sequence<std::string> askReply(Program& program, PromptPlace place, std::string prompt) {
  Steps& ops = program.ops;
  co_await ops.moveCursor(place.row, place.column);
  co_await ops.setTextColour(Colour::Red);
  co_await ops.writeText(prompt);
  co_await ops.setTextColour(Colour::LightRed);
  co_return co_await ops.readLine("", Question::Yes, LineEnd::Yes);
}

// Right when both replies equal, as whole strings, the answer's first and last characters.
bool isRightSolution(const std::string& answer, const std::string& ball, const std::string& weight) {
  if (answer.empty()) return false;
  return ball == answer.substr(0, 1) && weight == answer.substr(answer.size() - 1);
}

}  // namespace

Routine solvePuzzle(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await ops.armKey(8);
  // Each reply is stored before any further step boundary: a command key typed meanwhile acts after it.
  std::string ball = co_await askReply(program, ballQuestion, std::string(ballQuestionText));
  setPlayerBall(state, state.gameNo, std::move(ball));
  co_await ops.step([&] { setPlayerBall(state, state.gameNo, foldedReply(playerBallOf(state, state.gameNo))); });
  std::string weight = co_await askReply(program, weightQuestion, std::string(weightQuestionText));
  setPlayerHeavyLight(state, state.gameNo, std::move(weight));
  co_await ops.step([&] {
    setPlayerHeavyLight(state, state.gameNo, foldedReply(playerHeavyLightOf(state, state.gameNo)));
  });
  co_await ops.moveCursor(verdictPlace.row, verdictPlace.column);
  co_await ops.setTextColour(Colour::LightCyan);
  const bool right = co_await ops.step([&] {
    return isRightSolution(answerOf(state, state.gameNo), playerBallOf(state, state.gameNo),
                           playerHeavyLightOf(state, state.gameNo));
  });
  co_await ops.writeLine(std::string(right ? rightVerdict : wrongVerdict));
  state.keyBuffer = co_await ops.keyWait();
  co_return Next::into(startPuzzle);
}
