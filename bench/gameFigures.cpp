// The figure of one whole game played headless on the virtual clock: start-up, three weighings
// the classic way (F1, F2 in a pause of the rocking scale, the count, the letters, a key after
// the outcome), then F8, the two replies and the verdict.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "figures.h"
#include "harness.h"

namespace {

// One weighing as a player makes it: F1, F2 in the first pause, the count and one letter a line,
// then the key that ends the wait after the outcome.
void weigh(Harness& h, const std::string& left, const std::string& right) {
  h.pressF(1);
  h.settle();
  h.pressF(2);
  h.runUntilInput();
  h.answer(std::to_string(left.size()));
  for (const char c : left + right) h.answer(std::string(1, c));
  h.press(KeyPress::typed(' '));
  h.settle();
}

// K is the heavy ball: ABCD against EFGH balances, IJK goes down against ABC, I against J
// balances. Gives the verdict line's text.
std::string playOneGame() {
  auto h = std::make_unique<Harness>();
  h->scriptAnswers({"KH"});
  h->settle();
  weigh(*h, "ABCD", "EFGH");
  weigh(*h, "IJK", "ABC");
  weigh(*h, "I", "J");
  h->pressF(8);
  h->runUntilInput();
  h->answer("K");
  h->answer("H");
  for (int row = 1; row <= textRows; ++row) {
    const std::string text = h->row(row);
    if (text.find("Right") != std::string::npos || text.find("Wrong") != std::string::npos) return text;
  }
  return "(no verdict on the screen)";
}

void printVerdict(const std::string& verdict) {
  const std::size_t first = verdict.find_first_not_of(' ');
  std::printf("  its verdict line: \"%s\"\n", verdict.substr(first == std::string::npos ? 0 : first).c_str());
}

}  // namespace

void gameFigures() {
  std::string verdict;
  const double us = medianMicroseconds(9, 20, [&] { verdict = playOneGame(); });
  printFigure("one whole game, start-up to verdict (headless)", us, "us", "< 5000 us");
  printVerdict(verdict);
}

void gamesInARowFigure(int games) {
  std::string verdict;
  const auto start = std::chrono::steady_clock::now();
  for (int game = 0; game < games; ++game) verdict = playOneGame();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  std::printf("games in a row (headless): %d games in %.1f ms, %.1f us a game\n", games, spent.count(),
              1000.0 * spent.count() / games);
  printVerdict(verdict);
}
