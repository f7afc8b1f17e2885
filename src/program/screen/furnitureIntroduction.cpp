// The introduction text in the play area: twelve rows of white text with the key names and a few
// words picked out in colour.
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "program/shell/program.h"
#include "program/shell/routines.h"
#include "rules/screenPlaces.h"

namespace {

struct Piece {
  Colour colour = Colour::White;
  const char* text = "";
};
// One row of the introduction, on the rows from introductionFirstRow down.
struct IntroductionRow {
  int column = 0;
  std::vector<Piece> pieces;
};

const std::array<IntroductionRow, introductionRowCount>& introductionRows() {
  static const std::array<IntroductionRow, introductionRowCount> rows{{
      {10, {{Colour::White, "There are 12 pool balls and a balance scale in this logic game."}}},
      {8,
       {{Colour::White, "One of the balls is either "},
        {Colour::LightBlue, "heavier "},
        {Colour::White, "or"},
        {Colour::LightBlue, " lighter"},
        {Colour::White, " than the rest. The "}}},
      {8, {{Colour::White, "Object of the game is to determine which ball is different and if"}}},
      {8, {{Colour::White, "it is heavier or lighter in the least number of weighings. "}}},
      {10, {{Colour::LightBlue, "This is not a guessing game."}, {Colour::White, " The answer is not important just the"}}},
      {8, {{Colour::White, "method of obtaining the answer. Each weight and the next step is"}}},
      {8, {{Colour::White, "kept and if you are logical the answer can be easily determined."}}},
      {10,
       {{Colour::White, "Push "},
        {Colour::Yellow, "F1"},
        {Colour::White, " to start. "},
        {Colour::LightGrey, "F2"},
        {Colour::White, " to load scale for a weighing."},
        {Colour::Green, " F8"},
        {Colour::White, " to enter"}}},
      {8,
       {{Colour::White, "solution. "},
        {Colour::Red, "F9"},
        {Colour::White, " starts a new game and "},
        {Colour::Cyan, "F10"},
        {Colour::White, " returns to the system."}}},
      {10, {{Colour::White, "Each weighing is recorded at the bottom for future reference and"}}},
      {8, {{Colour::White, "10 games are saved for review "}, {Colour::LightMagenta, "F3"}, {Colour::White, ". This is so someone can determine"}}},
      {8, {{Colour::White, "the players logic."}}},
  }};
  return rows;
}

}  // namespace

// The text colour is set only where it changes from the previous piece; the last piece of each
// row is written with a line end. Rows and pieces are copied, never referred to across a step
// (docs/COROUTINES.md).
Sequence<> writeIntroduction(Program& program) {
  Steps& ops = program.ops;
  std::optional<Colour> colourNow;
  for (std::size_t r = 0; r < introductionRows().size(); ++r) {
    const IntroductionRow row = introductionRows()[r];
    co_await ops.moveCursor(introductionFirstRow + static_cast<int>(r), row.column);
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
