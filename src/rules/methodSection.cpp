/*
 * Turns one recorded game into positioned, coloured pieces of text. The weighings are judged first
 * and the sentences collected next, because the number of lines decides whether a blank row fits
 * above the heading. A running row number then leads from the heading past the weighing rows to
 * the sentences.
 */
#include "rules/methodSection.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "rules/methodVerdict.h"
#include "rules/screenPlaces.h"

namespace {

constexpr Colour body = helpBodyColour;
constexpr Colour highlight = helpHighlightColour;

constexpr int textColumn = helpTextColumn;
// Where each half of the weighing rows starts, and the places within a half.
constexpr int halfColumns[] = {textColumn, 42};
constexpr int rowsPerHalf = 4;
constexpr int numberAt = 0;
constexpr int leftMarkAt = 1;
constexpr int leftPanAt = 3;
constexpr int rightPanAt = 10;
constexpr int rightMarkAt = 16;
constexpr int answersLeftAt = 19;
constexpr int bestAt = 27;

// Right-aligns a one-digit count, so that 6 and 24 end in the same column.
std::string twoWide(int number) {
  char text[8];
  std::snprintf(text, sizeof text, "%2d", number);
  return text;
}

// Text padded with blanks to `width`, so that a row is written without gaps and its text cells
// read as the screen shows them.
std::string padded(std::string text, int width) {
  // Taking the larger size matters because resize would cut off a text longer than `width`.
  text.resize(static_cast<std::size_t>(std::max<int>(width, static_cast<int>(text.size()))), ' ');
  return text;
}

void addWeighingRow(std::vector<HelpPiece>& page, int row, int column, const RecordedWeighing& weighing,
                    const WeighingJudgement& judged) {
  const bool leftDown = weighing.outcome == ScaleOutcome::LeftDown;
  // When the left pan is down this is empty, but padding turns it into 19 - 16 = 3 blanks, so the
  // row has no gap there.
  const std::string rightMark = leftDown ? "" : weighing.outcome == ScaleOutcome::Level ? "--" : "\\/";
  page.push_back({row, column + numberAt, replayedRowColours.number, std::to_string(weighing.number)});
  page.push_back({row, column + leftMarkAt, replayedRowColours.mark, leftDown ? "\\/" : "  "});
  page.push_back({row, column + leftPanAt, replayedRowColours.leftPan, padded(weighing.left, rightPanAt - leftPanAt)});
  page.push_back({row, column + rightPanAt, replayedRowColours.rightPan, padded(weighing.right, rightMarkAt - rightPanAt)});
  page.push_back({row, column + rightMarkAt, replayedRowColours.mark, padded(rightMark, answersLeftAt - rightMarkAt)});
  page.push_back(
      {row, column + answersLeftAt, body, padded("left " + twoWide(judged.answersLeft), bestAt - answersLeftAt)});
  page.push_back(
      {row, column + bestAt, judged.fellShort() ? helpWarningColour : body, "best " + twoWide(judged.bestGuarantee)});
}

std::string heading(const GameRecord& game) {
  const std::string name = "Game " + std::to_string(game.game);
  // An empty list of weighings has two causes, told apart by whether any unfinished numbers were
  // recorded.
  if (!game.weighings.empty()) return name + ": answers left after each weighing, and the best possible";
  return name + (game.unfinished.empty() ? ": no weighing yet." : ": no finished weighing yet.");
}

}  // namespace

void appendMethodSection(std::vector<HelpPiece>& page, const GameRecord& game, int firstRow, int lastRow) {
  const MethodJudgement judgement = judgeMethod(game.weighings);
  std::vector<std::vector<SentencePart>> lines;
  for (const std::string& line : verdictLines(judgement)) lines.push_back({{line}});
  lines.push_back(stillPossibleSentence(judgement));
  if (const std::string note = unfinishedLine(game.unfinished); !note.empty()) lines.push_back({{note}});

  // The right half shares its rows with the left, so 6 weighings still take only 4 rows.
  const int weighingRows = std::min<int>(static_cast<int>(game.weighings.size()), rowsPerHalf);
  // The 1 is the heading. With firstRow 10 and 9 rows needed, the section fills rows 10 to 18, or
  // 11 to 19 below a blank row, so the blank needs a lastRow of at least 19.
  const int rowsNeeded = 1 + weighingRows + static_cast<int>(lines.size());
  // A blank row above the section sets it apart from the help, when there is room for one.
  int row = firstRow + rowsNeeded <= lastRow ? firstRow + 1 : firstRow;
  page.push_back({row++, textColumn, highlight, heading(game)});
  for (std::size_t i = 0; i < game.weighings.size() && i < 2 * rowsPerHalf; ++i) {
    const int index = static_cast<int>(i);
    // The left half fills downwards before the right: index 5 gives row offset 5 % 4 = 1 in half 5
    // / 4 = 1. The loop's bound of 8 keeps the half at 0 or 1. judgeMethod adds one judgement per
    // weighing in the same order, so one index serves both lists.
    addWeighingRow(page, row + index % rowsPerHalf, halfColumns[index / rowsPerHalf], game.weighings[i],
                   judgement.weighings[i]);
  }
  row += weighingRows;
  for (const std::vector<SentencePart>& parts : lines) {
    // Sentences that do not fit are dropped from the end, so the verdict, first in `lines`,
    // outlasts the note on unfinished weighings.
    if (row > lastRow) return;
    int column = textColumn;
    for (const SentencePart& part : parts) {
      page.push_back({row, column, part.emphasis ? highlight : body, part.text});
      column += static_cast<int>(part.text.size());
    }
    ++row;
  }
}
