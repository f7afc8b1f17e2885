#pragma once
// Where the routines write the texts that the narrator and the share offer read back from the
// screen: the title, the status line of a weighing, the count taken, the prompts of a weighing,
// a solving and a review, and the verdict (the help page's places are in rules/helpPage.h).
// Rows and columns of the 80x25 text grid, counted from 1. The routines write at these places
// and the readers look there, so a text moved is moved for both. With them, the colours that two
// screens share: the command keys' and a replayed record row's.

#include <string_view>

#include "display/screenColours.h"

struct TextPlace {
  int row;
  int column;
};

// A prompt: its first cell and how many cells it takes up to where the typing starts, the "? "
// of a question included.
struct PromptPlace {
  int row;
  int column;
  int length;
};

// The title line, rewritten letter by letter by the title loop.
inline constexpr TextPlace titlePlace{4, 15};

// The introduction under the title, twelve rows.
inline constexpr int introductionFirstRow = 7;
inline constexpr int introductionRowCount = 12;

// The status line of a weighing: " Game #" and the game's number, " Weigh #" and the weighing's.
inline constexpr std::string_view gameHeader = " Game #";
inline constexpr std::string_view weighHeader = " Weigh #";
inline constexpr TextPlace gameHeaderPlace{2, 6};
inline constexpr TextPlace weighHeaderPlace{2, 65};

// The count just taken, "3 BALLS ON EACH SIDE".
inline constexpr TextPlace ballCountPlace{6, 29};

// What a question puts after its prompt, and the cells a ball's position takes in it (" 2 ").
inline constexpr int questionCells = 2;
inline constexpr int positionCells = 3;

inline constexpr std::string_view countPromptText = "How many balls do you want on each side ? ";
inline constexpr std::string_view leftSideText = "Left side ";
inline constexpr std::string_view rightSideText = "Right side ";
inline constexpr std::string_view ballNumberText = "ball #";
inline constexpr std::string_view reviewPromptText = "Review which game ";
inline constexpr std::string_view ballQuestionText = "Which ball ";
inline constexpr std::string_view weightQuestionText = "L or H ";

constexpr int cells(std::string_view text) { return static_cast<int>(text.size()); }
constexpr int ballPromptLength(std::string_view sideText) {
  return cells(sideText) + cells(ballNumberText) + positionCells + questionCells;
}

// The weighing's prompts on row 18: the count ("How many balls do you want on each side ? "), then
// each ball's ("Left side ball # 1 ? ", "Right side ball # 1 ? "); the review's "Review which game ? ".
inline constexpr PromptPlace countPrompt{18, 18, cells(countPromptText)};
inline constexpr PromptPlace leftBallPrompt{18, 10, ballPromptLength(leftSideText)};
inline constexpr PromptPlace rightBallPrompt{18, 50, ballPromptLength(rightSideText)};
inline constexpr PromptPlace reviewPrompt{18, 28, cells(reviewPromptText) + questionCells};

// Solving on row 23: "Which ball ? ", "L or H ? ", then the verdict.
inline constexpr PromptPlace ballQuestion{23, 43, cells(ballQuestionText) + questionCells};
inline constexpr PromptPlace weightQuestion{23, 59, cells(weightQuestionText) + questionCells};
inline constexpr TextPlace verdictPlace{23, 72};
inline constexpr std::string_view rightVerdict = "Right";
inline constexpr std::string_view wrongVerdict = "Wrong";

// The colour of each command key on the key bar, which the help page's key names take too.
inline constexpr Colour startKeyColour = Colour::Yellow;
inline constexpr Colour weighKeyColour = Colour::LightGrey;
inline constexpr Colour reviewKeyColour = Colour::LightMagenta;
inline constexpr Colour solveKeyColour = Colour::Green;
inline constexpr Colour newKeyColour = Colour::Red;
inline constexpr Colour quitKeyColour = Colour::LightBlue;
inline constexpr Colour helpKeyColour = Colour::Cyan;

// A record row as the review replays it, which the help page's judgement of the method copies:
// the weighing's number, the marks, the left and the right pan.
struct RecordRowColours {
  Colour number;
  Colour mark;
  Colour leftPan;
  Colour rightPan;
};
inline constexpr RecordRowColours replayedRowColours{Colour::LightCyan, Colour::LightBlue, Colour::Yellow,
                                                     Colour::LightRed};
