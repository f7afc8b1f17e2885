#pragma once
// The game's tilt rule: which way the scale goes, from where the odd ball lies and whether it is
// heavier. A heavy ball pulls its own pan down, a light one lets the other pan go down, and a
// scale without the odd ball stays level. Pure: the weighing's outcome finds the pan by its steps
// and asks this rule; the method judgement counts answers by it.

enum class ScaleOutcome { LeftDown, RightDown, Level };

// Where the odd ball lies: the pan that holds it, or neither.
enum class OddBallPan { Left, Right, Neither };

ScaleOutcome tiltFor(OddBallPan pan, bool heavier);
