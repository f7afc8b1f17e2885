// The introduction text in the play area: twelve rows of white text with the key names and a few
// words picked out in colour.
#include <array>
#include <initializer_list>
#include <vector>

#include "program/shell/program.h"
#include "program/shell/routines.h"

namespace {

struct Piece {
  int colour = 15;
  const char* text = "";
};
struct IntroductionRow {
  int row = 0;
  int column = 0;
  std::vector<Piece> pieces;
};

const std::array<IntroductionRow, 12>& introductionRows() {
  static const std::array<IntroductionRow, 12> rows{{
      {7, 10, {{15, "There are 12 pool balls and a balance scale in this logic game."}}},
      {8, 8,
       {{15, "One of the balls is either "},
        {9, "heavier "},
        {15, "or"},
        {9, " lighter"},
        {15, " than the rest. The "}}},
      {9, 8, {{15, "Object of the game is to determine which ball is different and if"}}},
      {10, 8, {{15, "it is heavier or lighter in the least number of weighings. "}}},
      {11, 10, {{9, "This is not a guessing game."}, {15, " The answer is not important just the"}}},
      {12, 8, {{15, "method of obtaining the answer. Each weight and the next step is"}}},
      {13, 8, {{15, "kept and if you are logical the answer can be easily determined."}}},
      {14, 10,
       {{15, "Push "},
        {14, "F1"},
        {15, " to start. "},
        {7, "F2"},
        {15, " to load scale for a weighing."},
        {2, " F8"},
        {15, " to enter"}}},
      {15, 8,
       {{15, "solution. "},
        {4, "F9"},
        {15, " starts a new game and "},
        {3, "F10"},
        {15, " returns to the system."}}},
      {16, 10, {{15, "Each weighing is recorded at the bottom for future reference and"}}},
      {17, 8, {{15, "10 games are saved for review "}, {13, "F3"}, {15, ". This is so someone can determine"}}},
      {18, 8, {{15, "the players logic."}}},
  }};
  return rows;
}

}  // namespace

// The text colour is set only where it changes from the previous piece; the last piece of each
// row is written with a line end. Rows and pieces are copied, never referred to across a step
// (docs/COROUTINES.md).
Sequence<> writeIntroduction(Program& program) {
  Steps& ops = program.ops;
  int colourNow = -1;
  for (std::size_t r = 0; r < introductionRows().size(); ++r) {
    const IntroductionRow row = introductionRows()[r];
    co_await ops.moveCursor(row.row, row.column);
    for (std::size_t p = 0; p < row.pieces.size(); ++p) {
      const Piece piece = row.pieces[p];
      if (piece.colour != colourNow) {
        co_await ops.setTextColour(piece.colour);
        colourNow = piece.colour;
      }
      if (p + 1 == row.pieces.size()) {
        co_await ops.writeLine(piece.text);
      } else {
        co_await ops.writeText(piece.text);
      }
    }
  }
}
