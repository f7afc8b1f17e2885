// The outcome of a weighing: the record panel's frame, the tilt decided by where the odd ball
// lies, the tilted picture with the pan letters on it, the weighing's record row and its mark,
// then a key wait that draws the left-down picture before play goes on.
#include <string>

#include "program/shell/program.h"
#include "program/shell/routines.h"
#include "rules/tiltRule.h"
#include "state/recordReading.h"

namespace {

std::string lastCharacter(const std::string& text) { return text.empty() ? "" : text.substr(text.size() - 1); }

// Clears and outlines the panel at a game's first weighing; redraws its edges at every one.
Sequence<> drawRecordFrame(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  if (co_await ops.step([&] { return state.recordFrameDrawn == 0; })) {
    co_await ops.step([&] { state.recordFrameDrawn = 1; });
    co_await ops.fillBox(16, 258, 616, 325, Colour::Black);
    co_await ops.runDrawString("bm20,261 c12 ta0 r300 nd62 r293 d62 l593 u62");
  }
  co_await ops.runDrawString("bm17,259 ta0 c11nd65 r598 nd65 l598");
  co_await ops.runDrawString("bm320,263 nd60");
  co_await ops.runDrawString("bm317,263 c12d62 c11nl300 nr299");
}

// The pans are searched for the odd ball, positions 1..ballsPerSide, the left pan first, and the
// first hit decides by the tilt rule. The left pan is searched only for a weight of "H" or "L";
// any other weight counts as lighter and is looked for on the right pan alone.
Sequence<ScaleOutcome> decideTilt(Program& program) {
  const std::string answer = co_await program.ops.step([&] { return program.state.currentAnswer; });
  const std::string odd = answer.substr(0, 1);
  const std::string weight = lastCharacter(answer);
  const bool heavier = weight == "H";
  auto holds = [&](PanReader pan) { return panHolds(program, pan, program.state.ballsPerSide, odd); };
  if ((heavier || weight == "L") && co_await holds(leftPanOf)) co_return tiltFor(OddBallPan::Left, heavier);
  const bool onRight = co_await holds(rightPanOf);
  co_return tiltFor(onRight ? OddBallPan::Right : OddBallPan::Neither, heavier);
}

// Each pan's letters, each followed by a blank, onto the pans of the tilted picture.
Sequence<> writeTiltedPanLetters(Program& program, float leftRow, float leftColumn, float rightRow,
                                 float rightColumn) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  const float last = co_await ops.step([&] { return state.ballsPerSide; });
  co_await ops.step([&] { program.display.moveCursor(leftRow, leftColumn - last); });
  co_await ops.setTextColour(Colour::Green);
  for (float i = 1; i <= last; ++i) {
    co_await ops.step([&] { program.display.writeText(leftPanOf(state, state.gameNo, i)); });
    co_await ops.writeText(" ");
  }
  co_await ops.step([&] { program.display.moveCursor(rightRow, rightColumn - last); });
  co_await ops.setTextColour(Colour::LightRed);
  for (float i = 1; i <= last; ++i) {
    co_await ops.step([&] { program.display.writeText(rightPanOf(state, state.gameNo, i)); });
    co_await ops.writeText(" ");
  }
}

// One pan's letters in the record row, in every second column from `firstColumn` + 2.
Sequence<> writeRecordPan(Program& program, PanReader panOf, float row,
                          float firstColumn, Colour colour) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await ops.setTextColour(colour);
  const float last = co_await ops.step([&] { return state.ballsPerSide; });
  for (float i = 1; i <= last; ++i) {
    co_await ops.moveCursor(row, firstColumn + 2 * i);
    co_await ops.step([&] { program.display.writeText(panOf(state, state.gameNo, i)); });
  }
}

struct RecordPlace {
  float columnShift = 0;
  float row = 0;
};

// The weighing's row of the record panel: its number, the tilt mark beside the pan that went
// down (or the level mark), both pans' letters; the mark is kept for the review.
Sequence<> writeRecordRow(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  Display& display = program.display;
  if (co_await ops.step([&] { return state.weighNo > 4; })) {
    co_await ops.step([&] { state.recordColumnShift = 37; });
    co_await ops.step([&] { state.recordRowShift = 4; });
  }
  // The row's place, taken once in one step: the whole row is written there.
  const RecordPlace place = co_await ops.step([&] {
    return RecordPlace{state.recordColumnShift, 19 + state.weighNo - state.recordRowShift};
  });
  const float shift = place.columnShift;
  const float row = place.row;
  co_await ops.moveCursor(row, 5 + shift);
  co_await ops.setTextColour(Colour::LightCyan);
  co_await ops.step([&] { display.writeText(lastCharacter(Display::numberText(state.weighNo))); });
  if (co_await ops.step([&] { return state.tiltLeft == 1; })) {
    co_await ops.step([&] { state.tiltLeft = 0; });
    co_await ops.setTextColour(Colour::LightBlue);
    co_await ops.writeText(" \\/");
    co_await ops.step([&] { setLeftMarkLog(state, state.gameNo, state.weighNo, std::string(leftDownMark)); });
    co_await ops.step([&] { state.markWritten = 1; });
    co_await writeTiltedPanLetters(program, 17, 17, 10, 61);
  }
  co_await writeRecordPan(program, leftPanOf, row, shift + 8, Colour::Green);
  co_await writeRecordPan(program, rightPanOf, row, shift + 23, Colour::LightRed);
  if (co_await ops.step([&] { return state.tiltRight == 1; })) {
    co_await ops.step([&] { state.tiltRight = 0; });
    co_await ops.setTextColour(Colour::LightBlue);
    co_await ops.tabTo(36 + shift);
    co_await ops.writeLine(" \\/");
    co_await ops.step([&] { setRightMarkLog(state, state.gameNo, state.weighNo, std::string(rightDownMark)); });
    co_await ops.step([&] { state.markWritten = 1; });
    co_await writeTiltedPanLetters(program, 11, 22, 17, 61);
  } else if (co_await ops.step([&] { return state.markWritten == 0; })) {
    co_await ops.setTextColour(Colour::LightBlue);
    co_await ops.tabTo(36 + shift);
    co_await ops.writeLine(" --");
    co_await ops.step([&] { setRightMarkLog(state, state.gameNo, state.weighNo, std::string(levelMark)); });
  }
  co_await ops.step([&] { state.markWritten = 0; });
  co_await ops.step([&] { state.recordColumnShift = 0; });
  co_await ops.step([&] { state.recordRowShift = 0; });
}

}  // namespace

Routine showWeighingOutcome(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await drawRecordFrame(program);
  const ScaleOutcome tilt = co_await decideTilt(program);
  if (tilt == ScaleOutcome::LeftDown) {
    co_await ops.call(pauseAndClear);
    co_await ops.step([&] { state.tiltLeft = 1; });
    co_await ops.call(drawLeftDownScale);
  } else if (tilt == ScaleOutcome::RightDown) {
    co_await ops.call(pauseAndClear);
    co_await ops.step([&] { state.tiltRight = 1; });
    co_await ops.call(drawRightDownScale);
  }
  co_await writeRecordRow(program);
  co_return Next::into(weighingKeyWait);
}

Routine weighingKeyWait(Program& program) {
  program.state.keyBuffer = co_await program.ops.keyWait();
  co_return Next::into(drawLeftDownScale);
}
