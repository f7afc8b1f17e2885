#include "rules/helpPage.h"

#include <algorithm>

#include "rules/helpShareLine.h"
#include "rules/methodSection.h"
#include "rules/screenPlaces.h"

namespace {

constexpr Colour body = helpBodyColour;
constexpr Colour highlight = helpHighlightColour;

// The keys stand in two columns: the key, its name, what it does.
constexpr int textColumn = helpTextColumn;
struct KeyColumns {
  int key;
  int name;
  int text;
};
constexpr KeyColumns leftKeys{textColumn, 10, 17};
constexpr KeyColumns rightKeys{46, 50, 57};

void addKey(std::vector<HelpPiece>& page, int row, const KeyColumns& at, Colour colour, const char* key, const char* name,
            const char* text) {
  page.push_back({row, at.key, colour, key});
  page.push_back({row, at.name, body, name});
  page.push_back({row, at.text, body, text});
}


}  // namespace

bool helpTitleShown(std::string_view titleRowText) {
  return titleRowText.substr(std::min<std::size_t>(helpTitleColumn - 1, titleRowText.size())).starts_with(helpTitle);
}

std::vector<HelpPiece> helpPage(const GameRecord& game, std::string_view shareCode) {
  std::vector<HelpPiece> page = {
      {4, textColumn, body, "Twelve balls look alike, but one is "},
      {4, 42, highlight, "heavier"},
      {4, 49, body, " or "},
      {4, 53, highlight, "lighter"},
      {4, 60, body, ": find it."},
  };
  addKey(page, 5, leftKeys, startKeyColour, "F1", "START", "draw the puzzle");
  addKey(page, 5, rightKeys, weighKeyColour, "F2", "WEIGH", "load the scale");
  addKey(page, 6, leftKeys, reviewKeyColour, "F3", "REVIEW", "replay a game; NEW follows");
  addKey(page, 6, rightKeys, helpKeyColour, "F5", "HELP", "this page");
  addKey(page, 7, leftKeys, solveKeyColour, "F8", "SOLVE", "name the ball, then H or L");
  addKey(page, 7, rightKeys, newKeyColour, "F9", "N E W", "the next game");
  addKey(page, 8, leftKeys, quitKeyColour, "F10", "QUIT", "leave the game");
  page.insert(page.end(),
              {
                  {9, textColumn, highlight, "Every weighing needs F1 before F2."},
                  {9, 40, body, " Then type how many balls go on each"},
                  {10, textColumn, body, "side (1 to 6), then each ball's letter, left side first. In the record,"},
                  {11, textColumn, highlight, "\\/"},
                  {11, 8, body, " marks the pan that went down, "},
                  {11, 39, highlight, "--"},
                  {11, 41, body, " a level scale."},
                  {12, textColumn, helpWarningColour, "On the title screen almost any key ends the game."},
              });
  if (shareCode.empty()) {
    appendMethodSection(page, game, helpMethodFirstRow, helpMethodLastRow);
  } else {
    appendMethodSection(page, game, helpMethodFirstRow, helpMethodLastRow - 1);
    appendShareLine(page, shareCode, helpMethodLastRow);
  }
  page.push_back({helpLastRow, 29, highlight, "Press any key to return"});
  return page;
}
