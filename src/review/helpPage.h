#pragma once
// The page of help under the help screen's title: pieces of text, each with its place and colour.
// Kept as data so that the routine writing it stays a short loop and a test can check that every
// piece stays inside the border frame.

#include <string_view>
#include <vector>

// A run of text written with one colour, starting at a text cell.
struct HelpPiece {
  int row = 0;
  int column = 0;
  int colour = 15;
  std::string_view text;
};

// The help screen's title and where it stands.
inline constexpr std::string_view helpTitle = "H     E     L     P";
inline constexpr int helpTitleRow = 3;
inline constexpr int helpTitleColumn = 31;
inline constexpr int helpTitleColour = 9;

// Text cells that lie wholly inside the innermost rectangle of the border frame: rows 2 and 23
// share a pixel row with its top and bottom edges, columns 4 and 77 with its sides.
inline constexpr int helpFirstRow = 4;
inline constexpr int helpLastRow = 22;
inline constexpr int helpFirstColumn = 5;
inline constexpr int helpLastColumn = 76;

// The pieces of the page in the order they are written; pieces that share a row follow one
// another without a gap unless their columns say otherwise.
const std::vector<HelpPiece>& helpPage();
