/*
 * Maps the odd ball's pan and weight to a tilt, with Neither leaving the switch for the final
 * Level.
 */
#include "rules/tiltRule.h"

ScaleOutcome tiltFor(OddBallPan pan, bool heavier) {
  switch (pan) {
    case OddBallPan::Left:
      return heavier ? ScaleOutcome::LeftDown : ScaleOutcome::RightDown;
    case OddBallPan::Right:
      return heavier ? ScaleOutcome::RightDown : ScaleOutcome::LeftDown;
    case OddBallPan::Neither:
      break;
  }
  return ScaleOutcome::Level;
}
