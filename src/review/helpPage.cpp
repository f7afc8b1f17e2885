#include "review/helpPage.h"

namespace {

// Colours of the page: the introduction text's body and highlight, and the key-bar colour of
// each command key.
constexpr int body = 15;
constexpr int highlight = 9;
constexpr int keyStart = 14;
constexpr int keyWeigh = 7;
constexpr int keyReview = 13;
constexpr int keyHelp = 3;
constexpr int keySolve = 2;
constexpr int keyNew = 4;
constexpr int keyQuit = 9;

// Column of the key names and of the text that explains them.
constexpr int keyColumn = 10;
constexpr int keyTextColumn = 16;

}  // namespace

const std::vector<HelpPiece>& helpPage() {
  static const std::vector<HelpPiece> page = {
      {5, 8, body, "Twelve pool balls look alike, but one of them is "},
      {5, 57, highlight, "heavier"},
      {5, 64, body, " or "},
      {5, 68, highlight, "lighter"},
      {5, 75, body, "."},
      {6, 8, body, "Find that ball with the balance scale and say which way it is odd,"},
      {7, 8, body, "in as few weighings as you can. Each weighing goes into the record"},
      {8, 8, body, "at the bottom: "},
      {8, 23, highlight, "\\/"},
      {8, 25, body, " marks the pan that went down, "},
      {8, 56, highlight, "--"},
      {8, 58, body, " a level scale."},

      {10, 8, highlight, "The keys"},
      {11, keyColumn, keyStart, "F1"},
      {11, keyTextColumn, body, "START   draw the puzzle and set the scale rocking"},
      {12, keyColumn, keyWeigh, "F2"},
      {12, keyTextColumn, body, "WEIGH   load the scale; each weighing needs an F1 before it"},
      {13, keyColumn, keyReview, "F3"},
      {13, keyTextColumn, body, "REVIEW  replay one of the last 10 games; a new game follows"},
      {14, keyColumn, keyHelp, "F5"},
      {14, keyTextColumn, body, "HELP    this page"},
      {15, keyColumn, keySolve, "F8"},
      {15, keyTextColumn, body, "SOLVE   name the odd ball, then H (heavier) or L (lighter)"},
      {16, keyColumn, keyNew, "F9"},
      {16, keyTextColumn, body, "N E W   start the next game"},
      {17, keyColumn, keyQuit, "F10"},
      {17, keyTextColumn, body, "QUIT    leave the game"},

      {19, 8, highlight, "A weighing: "},
      {19, 20, body, "type how many balls go on each side, 1 to 6, then the"},
      {20, 8, body, "letter of every ball, A to L, left side first. A ball goes on one"},
      {21, 8, body, "pan only; an entry that cannot be taken is simply asked for again."},

      {22, 29, highlight, "Press any key to return"},
  };
  return page;
}
