/*
 * Measures the label and code against the help page's last column before appending anything,
 * falling back from both together to the code alone and then to a note.
 */
#include "rules/helpShareLine.h"

#include <string>

namespace {

constexpr std::string_view label = "Code of this game: ";

// The minus 1 counts the first cell itself: 3 characters from column 5 end in column 7.
bool fitsFrom(int column, std::size_t length) {
  return column + static_cast<int>(length) - 1 <= helpLastColumn;
}

}  // namespace

void appendShareLine(std::vector<HelpPiece>& page, std::string_view code, int row) {
  if (fitsFrom(helpTextColumn, label.size() + code.size())) {
    page.push_back({row, helpTextColumn, helpBodyColour, std::string(label)});
    page.push_back({row, helpTextColumn + static_cast<int>(label.size()), helpHighlightColour, std::string(code)});
  } else if (fitsFrom(helpFirstColumn, code.size())) {
    page.push_back({row, helpFirstColumn, helpHighlightColour, std::string(code)});
  } else {
    page.push_back({row, helpTextColumn, helpBodyColour, "The code of this game is too long for one row here."});
  }
}
