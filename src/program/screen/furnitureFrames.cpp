// The border frame with its corner diagonals, the title line with its frame, and the box around
// the ball row (which also turns the outermost frame rectangle red).
#include <array>

#include "program/shell/program.h"
#include "program/shell/routines.h"

namespace {
constexpr std::array<float, 8> borderColours{1, 3, 5, 7, 9, 10, 13, 15};
constexpr int frameRightPx = 637;
constexpr int frameBottomPx = 335;
constexpr int diagonalColour = 9;
}  // namespace

Sequence<> drawBorderFrame(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  for (std::size_t n = 0; n < borderColours.size(); ++n) {
    co_await ops.step([&] { state.frameColours[2 * n] = borderColours[n]; });
  }
  for (int i = 0; i <= 14; i += 2) {
    co_await ops.step([&] {
      program.display.drawBox(2 * i, i, frameRightPx - 2 * i, frameBottomPx - i,
                              state.frameColours[static_cast<std::size_t>(i)]);
    });
  }
  co_await ops.drawLine(0, 0, 28, 14, diagonalColour);
  co_await ops.drawLine(frameRightPx, 0, 609, 14, diagonalColour);
  co_await ops.drawLine(0, frameBottomPx, 28, 321, diagonalColour);
  co_await ops.drawLine(frameRightPx, frameBottomPx, 609, 321, diagonalColour);
}

Sequence<> drawTitleLine(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await ops.moveCursor(4, 15);
  co_await ops.setTextColour(12);
  co_await ops.step([&] { program.display.writeLine(state.titleText); });
  for (int k = 0; k <= 4; ++k) {
    co_await ops.drawBox(100 - 2 * k, 40 - k, 520 + 2 * k, 56 + k, 5 + k);
  }
}

Sequence<> drawBallRowBox(Program& program) {
  Steps& ops = program.ops;
  co_await ops.drawBox(29, 280, 607, 320, 11);
  co_await ops.floodFill(75, 285, 8, 11);
  co_await ops.drawBox(0, 0, frameRightPx, frameBottomPx, 4);
}
