// The balance scale in its three poses and the rocking loop that runs them in turn. Each picture
// step plays two roles, decided by scaleLoaded: a stage of the rocking loop (0), or, for the
// tilted ones, a picture drawn for a weighing's outcome that then returns (1).
#include "program/shell/program.h"
#include "program/shell/routines.h"

namespace {

constexpr const char* levelString =
    "bm314,185 ta0 c1 u100 C12 l150 d50 c14 ta225 r120 ta0 nr168 c14 ta225 l120 ta315 nr120 ta0 "
    "c12 u50 r150 r150 d50 c14 ta225 r120 ta0 nr168 ta225 l120 ta315 nr120 ta0 c12 u50 l150 c1 "
    "d100 ta225 nr90 ta315 nr90";

// A tilted pose: its two drawing strings, the stand with the left arm, then the right arm.
struct TiltedPose {
  const char* standAndLeftArm;
  const char* rightArm;
};

constexpr TiltedPose leftDown{
    "bm314,185 c1 ta225 r90 ta0 nr130 ta225 l90 ta315 r90 l91 ta0 c1 u100 C12ta200 r200 ta0 d50 "
    "c14 ta225 r120 ta0 nr168 ta225 l120 ta315 nr120",
    "bm314,84 c12ta20 r175 ta0 d50 c14 ta225 r120 ta0 nr168 ta225 l120 ta315 nr120",
};
constexpr TiltedPose rightDown{
    "bm314,185 c1 ta225 r90 ta0 nr130 ta225 l90 ta315 r90 l91 ta0 c1 u100 C12ta160 r150 ta0 d50 "
    "c14 ta225 r120 ta0 nr168 ta225 l120 ta315 nr120",
    "bm314,84 c12ta-20 r175 ta0 d50 c14 ta225 r120 ta0 nr168 ta225 l120 ta315 nr120 ta0",
};

// Both tilted picture steps: the pose's two strings; then, while the scale rocks (scaleLoaded 0),
// the pause and erase before the next pose. True when the rocking goes on from here; false when
// the step is to return (a picture of a weighing's outcome, or the rocking ended by F2).
Sequence<bool> drawTiltedPose(Program& program, TiltedPose pose) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await ops.runDrawString(pose.standAndLeftArm);
  co_await ops.runDrawString(pose.rightArm);
  if (co_await ops.step([&] { return state.scaleLoaded != 0; })) co_return false;
  co_await ops.call(pauseAndClear);
  co_return true;
}

}  // namespace

Routine drawLevelScale(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await ops.runDrawString(levelString);
  co_await ops.drawLine(247, 232, 378, 232, Colour::Blue);
  co_await ops.floodFill(259, 228, Colour::LightBlue, Colour::Blue);
  if (co_await ops.step([&] { return state.skipLogo != 1; })) {
    co_await ops.putImage(285, 209, state.logoImage);
  }
  co_await ops.step([&] { state.skipLogo = 0; });
  if (co_await ops.step([&] { return state.scaleLoaded == 1; })) co_return Next::into(beginWeighing);
  co_await ops.call(pauseAndClear);
  co_return Next::into(drawLeftDownScale);
}

Routine drawLeftDownScale(Program& program) {
  const bool rocking = co_await drawTiltedPose(program, leftDown);
  if (!rocking) co_return Next::ret();
  co_return Next::into(drawRightDownScale);
}

Routine drawRightDownScale(Program& program) {
  const bool rocking = co_await drawTiltedPose(program, rightDown);
  if (!rocking) co_return Next::ret();
  co_await program.ops.step([&] { program.state.skipLogo = 1; });
  co_return Next::into(drawLevelScale);
}

// Shows the picture for one pause, then erases the beam, hangers and pans (and the text over
// them), leaving the stand, its filled base and the logo.
Routine pauseAndClear(Program& program) {
  Steps& ops = program.ops;
  co_await ops.pause(2500);
  co_await ops.fillBox(355, 30, 600, 210, Colour::Black);
  co_await ops.fillBox(30, 30, 607, 175, Colour::Black);
  co_await ops.fillBox(30, 30, 240, 215, Colour::Black);
  co_await ops.fillBox(30, 30, 253, 253, Colour::Black);
  co_await ops.fillBox(376, 30, 600, 253, Colour::Black);
  co_return Next::ret();
}
