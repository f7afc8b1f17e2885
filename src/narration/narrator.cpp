#include "narration/narrator.h"

#include <optional>

#include "display/rounding.h"
#include "narration/recordSentences.h"
#include "rules/helpPage.h"
#include "rules/screenPlaces.h"
#include "share/shareText.h"

namespace {

// Where the game asks for a line (screenPlaces.h), and what it asks for.
using Asking = Narrator::Asking;
struct AskingPlace {
  PromptPlace at;
  Asking asking;
};
constexpr AskingPlace promptPlaces[] = {
    {countPrompt, Asking::Count},      {leftBallPrompt, Asking::Ball},     {rightBallPrompt, Asking::Ball},
    {reviewPrompt, Asking::Review},    {ballQuestion, Asking::Solving},    {weightQuestion, Asking::Weight},
};

// "Left side ball # 1 ?" as a sentence: "Left side ball #1?".
std::string asSentence(std::string text) {
  for (const auto& [from, to] : {std::pair<std::string_view, std::string_view>{"# ", "#"}, {" ?", "?"}}) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
      text.replace(at, from.size(), to);
    }
  }
  return text;
}

// The title line, whose letters stand three blanks apart and whose words five: "TRAVO KIP NESA".
std::string spacedTitle(std::string_view row) {
  std::string title;
  int blanks = 0;
  for (const char c : row) {
    if (c == ' ') {
      ++blanks;
      continue;
    }
    if (!title.empty() && blanks >= 5) title += ' ';
    blanks = 0;
    title += c;
  }
  return title;
}

std::string rowText(const ScreenText& screen, int row) { return collapsed(screen.rows[row - 1]); }

// The help screen's title stands in its place while it is shown.
bool helpOnScreen(const ScreenText& screen) { return helpTitleShown(screen.rows[helpTitleRow - 1]); }

// The share code that the help page of a solved game shows on a row of its own, or "".
std::string shareCodeOnHelpPage(const ScreenText& screen) {
  for (int row = helpFirstRow; row <= helpLastRow; ++row) {
    const std::string line = rowText(screen, row);
    const std::size_t start = line.find(shareCodePrefix);
    if (start != std::string::npos) return line.substr(start, line.find(' ', start) - start);
  }
  return "";
}

// The rows of the help page's judgement of the game on screen as sentences, the share code's row
// left out (it is said first): the marks of the pans written as words.
std::vector<std::string> judgementOnHelpPage(const ScreenText& screen) {
  std::vector<std::string> lines;
  for (int row = helpMethodFirstRow; row <= helpMethodLastRow; ++row) {
    std::string line = rowText(screen, row);
    if (line.empty() || line.find(shareCodePrefix) != std::string::npos) continue;
    for (const auto& [mark, word] : {std::pair<std::string_view, std::string_view>{"\\/", " down "}, {"--", " level "}}) {
      for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at)) line.replace(at, mark.size(), word);
    }
    line = collapsed(line);
    if (!line.ends_with('.')) line += '.';
    lines.push_back(std::move(line));
  }
  return lines;
}

// The prompt whose line is open: the place on the cursor's row nearest before the cursor whose
// text ends in "? ".
std::optional<AskingPlace> openPrompt(const ScreenText& screen) {
  std::optional<AskingPlace> found;
  for (const AskingPlace& place : promptPlaces) {
    const PromptPlace at = place.at;
    if (at.row != screen.cursorRow || at.column + at.length > screen.cursorColumn) continue;
    const std::string text = screen.text(at.row, at.column, at.length);
    if (text[0] == ' ' || !text.ends_with("? ")) continue;
    if (!found || at.column > found->at.column) found = place;
  }
  return found;
}

// The line input has refused a line by itself ("Redo from start" on the row above, its own
// prompt, often none, written again before the cursor), which takes no step of the program.
bool redoShown(const ScreenText& screen) {
  if (!screen.typing || screen.cursorRow < 2) return false;
  const std::string before = collapsed(screen.text(screen.cursorRow, 1, screen.cursorColumn - 1));
  return rowText(screen, screen.cursorRow - 1) == "Redo from start" && (before.empty() || before.ends_with("?"));
}

}  // namespace

Narration Narrator::observe(const ScreenText& screen, const GameState& state, Progress progress) {
  const std::uint64_t steps = progress.steps;
  Narration narration;
  narration.record = recordPanelSentences(state);
  const bool help = helpOnScreen(screen);
  if (help) {
    for (int row = helpTitleRow; row <= helpLastRow; ++row) {
      const std::string line = row == helpTitleRow ? "HELP" : rowText(screen, row);
      if (!line.empty()) narration.help.push_back(line);
    }
  }
  std::vector<std::string>& said = narration.sentences;
  if (observed_ && steps != steps_) redoRow_ = 0;
  if (redoShown(screen) && screen.cursorRow != redoRow_) {
    said.push_back(promptSaid_.empty() ? "Redo from start." : std::string("Redo from start. ").append(promptSaid_));
    redoRow_ = screen.cursorRow;
    narration.asks = true;
  }
  if (const std::optional<AskingPlace> place = screen.typing ? openPrompt(screen) : std::nullopt) {
    const int start = place->at.column + place->at.length;
    narration.typed = screen.text(place->at.row, start, screen.cursorColumn - start);
  }
  // Only typing happened since the last look: nothing more is said.
  if (observed_ && steps == steps_) return narration;
  observed_ = true;
  steps_ = steps;

  if (!titleSaid_ && !rowText(screen, titlePlace.row).empty()) {
    std::string title = std::string("Title: ").append(spacedTitle(screen.rows[titlePlace.row - 1])).append(".");
    for (int row = introductionFirstRow; row < introductionFirstRow + introductionRowCount; ++row) {
      const std::string line = rowText(screen, row);
      if (!line.empty()) title.append(" ").append(line);
    }
    said.push_back(title);
    titleSaid_ = true;
    gameSaid_ = state.gameNo;
  }
  if (state.gameNo != gameSaid_) {
    said.push_back(std::string("New game: game #").append(std::to_string(roundHalfEven(state.gameNo))).append("."));
    gameSaid_ = state.gameNo;
    outcomesSaid_ = 0;
    asked_ = Asking::Nothing;
  }
  if (helpShown_ && !help) said.push_back("Help closed.");
  if (help && !helpShown_) {
    std::string opened = "HELP.";
    const std::string code = shareCodeOnHelpPage(screen);
    if (!code.empty()) opened.append(" The code of this game is ").append(code).append(".");
    for (const std::string& line : judgementOnHelpPage(screen)) opened.append(" ").append(line);
    const std::string last = rowText(screen, helpLastRow);
    if (!last.empty()) opened.append(" ").append(last).append(".");
    said.push_back(opened);
  }
  helpShown_ = help;
  if (help) return narration;  // the help page covers the game until it closes
  sayWeighing(screen, state, said);
  sayEndings(screen, state, progress.waitsForKey, said);
  asks_ = false;
  sayPrompt(screen, said);
  narration.asks = narration.asks || asks_;
  return narration;
}

// The status line of a weighing as it appears, and each outcome once.
void Narrator::sayWeighing(const ScreenText& screen, const GameState& state, std::vector<std::string>& said) {
  const std::string status = asSentence(rowText(screen, gameHeaderPlace.row));
  if (!status.empty() && status != statusSaid_) {
    // "Game # 1 Weigh # 2" is "Game #1. Weigh #2."
    const std::size_t weigh = status.find(" Weigh");
    std::string sentence = status.substr(0, weigh);
    if (weigh != std::string::npos) sentence.append(".").append(status, weigh);
    said.push_back(sentence.append("."));
    statusSaid_ = status;
    promptSaid_.clear();
  }
  const int game = roundHalfEven(state.gameNo);
  const int started = std::min<int>(roundHalfEven(state.weighNo), maxRecordedWeighings);
  for (int weighing = outcomesSaid_ + 1; weighing <= started; ++weighing) {
    if (!weighingRecorded(state, game, weighing)) continue;
    said.push_back(weighingSentence(state, game, weighing));
    outcomesSaid_ = weighing;
  }
}

// The verdict of a solving, and the replay of a review, once their lines have been answered (a
// command key typed meanwhile, F5 say, acts first, and they follow when it returns). Each is
// followed by a key wait: without one, what stands where the verdict goes is an earlier one.
void Narrator::sayEndings(const ScreenText& screen, const GameState& state, bool waitsForKey,
                          std::vector<std::string>& said) {
  if (screen.typing) return;
  if (!waitsForKey) {
    asked_ = Asking::Nothing;
    promptSaid_.clear();
    return;
  }
  if (asked_ == Asking::Weight) {
    const std::string verdict = screen.text(verdictPlace.row, verdictPlace.column, cells(rightVerdict));
    if (verdict == rightVerdict || verdict == wrongVerdict) said.push_back(verdict + '.');
  }
  if (asked_ == Asking::Review && state.reviewShownInGame == state.gameNo) {
    const int game = roundHalfEven(state.reviewGame);
    for (const std::string& sentence : recordPanelSentences(state)) said.push_back(sentence);
    said.push_back(answerSentence(state, game));
  }
  asked_ = Asking::Nothing;
  promptSaid_.clear();
}

// The prompt whose line has just been opened, or the same one asked again after a refusal.
void Narrator::sayPrompt(const ScreenText& screen, std::vector<std::string>& said) {
  if (!screen.typing) return;
  const std::optional<AskingPlace> place = openPrompt(screen);
  if (!place) return;
  const PromptPlace at = place->at;
  const std::string prompt = asSentence(collapsed(screen.text(at.row, at.column, at.length)));
  if (prompt == promptSaid_) {
    said.push_back(std::string(notTaken).append(" ").append(prompt));
  } else if (at.row == leftBallPrompt.row && at.column == leftBallPrompt.column && prompt.ends_with("#1?") &&
             !rowText(screen, ballCountPlace.row).empty()) {
    // The count just taken ("3 BALLS ON EACH SIDE") comes with the first ball's prompt.
    said.push_back(rowText(screen, ballCountPlace.row).append(". ").append(prompt));
  } else {
    said.push_back(prompt);
  }
  promptSaid_ = prompt;
  asked_ = place->asking;
  asks_ = true;
}
