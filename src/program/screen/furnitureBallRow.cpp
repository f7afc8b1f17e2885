// The row of twelve labelled balls along the bottom of the play area.
#include <string>

#include "program/shell/program.h"
#include "program/shell/routines.h"
#include "rules/gameConstants.h"

namespace {
constexpr Colour ringColour = Colour::LightCyan;
constexpr int unfilledBall = 6;  // G: its ring is never filled and stays black
constexpr int centreYPx = 300;
constexpr int centreXPx(int k) { return 48 * k + 52; }
}  // namespace

Sequence<> drawBallRow(Program& program) {
  Steps& ops = program.ops;
  co_await ops.setTextColour(ringColour);
  for (int k = 0; k < ballCount; ++k) {
    co_await ops.moveCursor(22, 7 + 6 * k);
    co_await ops.writeLine(std::string(1, static_cast<char>('A' + k)));
  }
  for (int k = 0; k < ballCount; ++k) {
    co_await ops.drawCircle(centreXPx(k), centreYPx, 20, ringColour);
    co_await ops.drawCircle(centreXPx(k), centreYPx, 10, ringColour);
  }
  // Each ring is filled from 10 pixels below the centre, between the two circles. J's colour is
  // its border colour, so J shows as a solid light-cyan band.
  for (int k = 0; k < ballCount; ++k) {
    if (k == unfilledBall) continue;
    co_await ops.floodFill(centreXPx(k), centreYPx + 10, colourAfter(Colour::Green, k), ringColour);
  }
}
