// The figures of the help page's judgement of the method: the whole page computed from a game's
// tables (the record read, every weighing judged, the page's pieces laid out), and the search
// for the best weighing alone.
#include <memory>
#include <string>

#include "figures.h"
#include "harness.h"
#include "rules/helpPage.h"
#include "program/review/methodRecord.h"

namespace {

// Seven finished weighings of game 1, each logged as play logs it, letters and a mark.
void logSevenWeighings(GameState* state) {
  const struct {
    const char* left;
    const char* right;
    const char* leftMark;
    const char* rightMark;
  } weighings[] = {
      {"A", "B", "", "--"},
      {"CDEF", "GHIA", "", "--"},
      {"J", "A", "", "--"},
      {"K", "A", " \\/", ""},
      {"KL", "AB", " \\/", ""},
      {"K", "L", " \\/", ""},
      {"ABCDEF", "GHIJKL", "", "\\/"},
  };
  int w = 0;
  for (const auto& weighing : weighings) {
    ++w;
    const std::string left = weighing.left;
    const std::string right = weighing.right;
    setBallsLog(*state, 1, static_cast<float>(w), static_cast<std::int16_t>(left.size()));
    for (std::size_t s = 0; s < left.size(); ++s) {
      setLeftLog(*state, 1, static_cast<float>(s + 1), static_cast<float>(w), left.substr(s, 1));
      setRightLog(*state, 1, static_cast<float>(s + 1), static_cast<float>(w), right.substr(s, 1));
    }
    setLeftMarkLog(*state, 1, static_cast<float>(w), weighing.leftMark);
    setRightMarkLog(*state, 1, static_cast<float>(w), weighing.rightMark);
  }
  setWeighCount(*state, 1, static_cast<std::int16_t>(w));
}

}  // namespace

void methodFigures() {
  // Kept so that the work measured is not optimised away.
  static volatile std::size_t sink = 0;
  auto state = std::make_unique<GameState>();
  state->gameNo = 1;
  logSevenWeighings(state.get());
  const double pageUs =
      medianMicroseconds(9, 200, [&] { sink = helpPage(recordOfGame(*state, gameOnScreen(*state))).size(); });
  printFigure("help page computed, seven weighings judged", pageUs, "us", "< 2000 us");
  auto fresh = std::make_unique<GameState>();
  fresh->gameNo = 1;
  const double freshUs = medianMicroseconds(9, 200, [&] { sink = helpPage(recordOfGame(*fresh, 1)).size(); });
  printFigure("help page computed before any weighing", freshUs, "us", "< 2000 us");
  const double searchUs =
      medianMicroseconds(9, 2000, [&] { sink = static_cast<std::size_t>(bestGuarantee(AnswerSet::every())); });
  printFigure("best weighing of all 24 answers, one search", searchUs, "us", "none");
  // The whole help screen on the headless backend: F5 on the title screen of that game, the
  // screen saved, the page judged and written; then the key, and the screen put back.
  auto h = std::make_unique<Harness>();
  h->settle();
  logSevenWeighings(&h->program.state);
  const double screenUs = medianMicroseconds(9, 50, [&] {
    h->pressF(5);
    h->settle();
    h->press(KeyPress::typed(' '));
    h->settle();
  });
  printFigure("F5 help screen shown and put back (headless)", screenUs, "us", "< 16700 us");
  if (h->ended()) std::printf("  (the program ended during the help screen figure: the figure is void)\n");
  std::printf("  the best first weighing is sure to leave at most %zu answers\n", static_cast<std::size_t>(sink));
}
