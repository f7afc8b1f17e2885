#pragma once
// The page of help under the help screen's title: pieces of text, each with its place and colour.
// Kept as data so that the routine writing it stays a short loop and a test can check that every
// piece stays inside the border frame. Below the help proper, a section judges the method of the
// game on screen (methodSection.h).

#include <string>
#include <string_view>
#include <vector>

#include "display/screenColours.h"
#include "rules/methodJudgement.h"

// A run of text written with one colour, starting at a text cell.
struct HelpPiece {
  int row = 0;
  int column = 0;
  Colour colour = Colour::White;
  std::string text;
};

// The help screen's title and where it stands.
inline constexpr std::string_view helpTitle = "H     E     L     P";
inline constexpr int helpTitleRow = 3;
inline constexpr int helpTitleColumn = 31;
inline constexpr Colour helpTitleColour = Colour::LightBlue;

// Whether a text row is that of the help screen's title while the title stands there (the text
// of row helpTitleRow, 80 characters as written or as read off the screen).
bool helpTitleShown(std::string_view titleRowText);

// Colours of the page: the introduction text's body and highlight, and a warning.
inline constexpr Colour helpBodyColour = Colour::White;
inline constexpr Colour helpHighlightColour = Colour::LightBlue;
inline constexpr Colour helpWarningColour = Colour::LightRed;

// Text cells that lie wholly inside the innermost rectangle of the border frame: rows 2 and 23
// share a pixel row with its top and bottom edges, columns 4 and 77 with its sides.
inline constexpr int helpFirstRow = 4;
inline constexpr int helpLastRow = 22;
inline constexpr int helpFirstColumn = 5;
inline constexpr int helpLastColumn = 76;

// The rows of the judgement of the method, between the help and the last line.
inline constexpr int helpMethodFirstRow = 13;
inline constexpr int helpMethodLastRow = 21;

// Where the page's lines of text start.
inline constexpr int helpTextColumn = 6;

// The pieces of the page in the order they are written, with the judgement of `game`'s method;
// pieces that share a row follow one another without a gap unless their columns say otherwise.
// A `shareCode` (that of a solved game) takes the judgement's last row (helpShareLine.h).
std::vector<HelpPiece> helpPage(const GameRecord& game, std::string_view shareCode = {});
