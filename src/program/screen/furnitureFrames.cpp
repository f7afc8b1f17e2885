// The border frame with its corner diagonals, the title line with its frame, and the box around
// the ball row (which also turns the outermost frame rectangle red).
#include <array>

#include "program/shell/program.h"
#include "program/shell/routines.h"
#include "rules/screenPlaces.h"

namespace {
constexpr std::array<Colour, 8> borderColours{Colour::Blue,      Colour::Cyan,       Colour::Magenta,
                                               Colour::LightGrey, Colour::LightBlue,  Colour::LightGreen,
                                               Colour::LightMagenta, Colour::White};
constexpr int frameRightPx = 637;
constexpr int frameBottomPx = 335;
constexpr Colour diagonalColour = Colour::LightBlue;
}  // namespace

Sequence<> drawBorderFrame(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  for (std::size_t n = 0; n < borderColours.size(); ++n) {
    co_await ops.step([&] { state.frameColours[2 * n] = static_cast<float>(colourNumber(borderColours[n])); });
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
  co_await ops.moveCursor(titlePlace.row, titlePlace.column);
  co_await ops.setTextColour(Colour::LightRed);
  co_await ops.step([&] { program.display.writeLine(state.titleText); });
  for (int k = 0; k <= 4; ++k) {
    // Magenta, brown, light grey, dark grey and light blue, from the inside out.
    co_await ops.drawBox(100 - 2 * k, 40 - k, 520 + 2 * k, 56 + k, colourAfter(Colour::Magenta, k));
  }
}

Sequence<> drawBallRowBox(Program& program) {
  Steps& ops = program.ops;
  co_await ops.drawBox(29, 280, 607, 320, Colour::LightCyan);
  co_await ops.floodFill(75, 285, Colour::DarkGrey, Colour::LightCyan);
  co_await ops.drawBox(0, 0, frameRightPx, frameBottomPx, Colour::Red);
}
