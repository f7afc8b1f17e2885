// Sharing a played game and opening it: every table of the game comes back equal; a program
// opened with its code reviews it as the game before the current one, with the record rows and
// the judgement of the first program; a bad code leaves the game to start as usual; opening during
// a game keeps the player's games; the help page of a solved game shows its code.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "state/sharedGameState.h"
#include "rules/helpPage.h"
#include "rules/helpShareLine.h"
#include "sharing/shareOffer.h"
#include "sharing/sharedGameOpening.h"
#include "share/shareBits.h"
#include "share/shareText.h"
#include "reviewScript.h"

namespace {

// Every table cell of `game`'s row in two game states, as text, for comparing and printing.
std::string tablesOf(const GameState& s, float game) {
  std::string text = answerOf(s, game) + "|" + answerHeavyLightOf(s, game) + "|" + playerBallOf(s, game) + "|" +
                     playerHeavyLightOf(s, game) + "|" + std::to_string(weighCountOf(s, game));
  for (float w = 0; w < weighingRows; ++w) {
    text += "\n" + std::to_string(ballsLogOf(s, game, w)) + " [" + leftMarkLogOf(s, game, w) + "][" +
            rightMarkLogOf(s, game, w) + "]";
    for (float slot = 0; slot < slotCount; ++slot) {
      text += " " + leftLogOf(s, game, slot, w) + "/" + rightLogOf(s, game, slot, w);
    }
  }
  return text;
}

// K heavier is the odd ball; the classic three weighings leave only it, and the player says so.
void playClassicGame(Harness& h) {
  h.scriptAnswers({"KH"});
  ASSERT_TRUE(playWeighing(h, "ABCD", "EFGH"));
  ASSERT_TRUE(playWeighing(h, "IJK", "ABC"));
  ASSERT_TRUE(playWeighing(h, "I", "J"));
  ASSERT_TRUE(solve(h, "k", "h"));
}

void sevenWeighingsAndAnEighthStart(Harness& h) {
  for (int w = 0; w < 7; ++w) ASSERT_TRUE(playWeighing(h, "A", "B"));
  h.pressF(1);
  h.settle();
  h.pressF(2);
  ASSERT_TRUE(h.runUntilInput());  // the eighth start goes to solving
  h.answer("a");
  h.answer("l");
}

// A count typed 9 and refused, then a line typed with F9, which acts right after its Enter: the
// weighing is broken off with the refused 9 in its log.
void refusedCountsThenNew(Harness& h) {
  ASSERT_TRUE(playWeighing(h, "AB", "CD"));
  h.pressF(1);
  h.settle();
  h.pressF(2);
  ASSERT_TRUE(h.runUntilInput());
  h.answer("9");
  h.pressF(9);
  h.answer("7");
}

void lowerCaseRepliesAndLetters(Harness& h) {
  ASSERT_TRUE(playWeighing(h, "abc", "DeF"));
  ASSERT_TRUE(solve(h, "mango", "xyz"));
}

void stoppedBeforeSolving(Harness& h) {
  ASSERT_TRUE(playWeighing(h, "ABCD", "EFGH"));
  newGameByKey(h);
}

TEST(SharingAPlayedGame, EveryTableOfTheGameReadsBackEqual) {
  const std::pair<const char*, std::function<void(Harness&)>> games[] = {
      {"one weighing", [](Harness& h) { ASSERT_TRUE(playWeighing(h, "A", "B")); ASSERT_TRUE(solve(h, "A", "H")); }},
      {"seven weighings and an eighth start", sevenWeighingsAndAnEighthStart},
      {"refused counts kept as typed", refusedCountsThenNew},
      {"replies and letters in lower case", lowerCaseRepliesAndLetters},
      {"a game stopped before F8", stoppedBeforeSolving},
  };
  for (const auto& [name, play] : games) {
    SCOPED_TRACE(name);
    StartedGame game;
    play(game.h);
    const GameState& played = game.h.program.state;
    const auto code = shareCodeOf(played, 1);
    ASSERT_TRUE(code.has_value());
    const ShareReading read = readShareCode(*code);
    ASSERT_TRUE(read.game.has_value()) << refusalSentence(read.refusal);
    GameState opened;
    opened.gameNo = 2;
    storeSharedGame(opened, 1, *read.game);
    EXPECT_EQ(tablesOf(opened, 1), tablesOf(played, 1));
  }
}

TEST(SharingAPlayedGame, TheRefusedCountsAreInTheTables) {
  StartedGame game;
  refusedCountsThenNew(game.h);
  ASSERT_EQ(game.h.program.state.gameNo, 2);
  EXPECT_EQ(ballsLogOf(game.h.program.state, 1, 2), 9);
  EXPECT_EQ(weighCountOf(game.h.program.state, 1), 2);
}

// The pixels of a rectangle of the screen, row by row. The screen is compared by its pixels: text
// cells keep what was last written in them even where a box has been drawn over them since.
std::vector<std::uint8_t> pixelsOf(const Harness& h, int x1, int y1, int x2, int y2) {
  std::vector<std::uint8_t> pixels;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) pixels.push_back(h.program.display.pixel(x, y));
  }
  return pixels;
}

// The two halves of the record panel, which a review clears and replays into, cell by cell
// (column 41 holds the panel's divider, which a review leaves standing).
void expectSameReplay(const Harness& a, const Harness& b) {
  for (int row = 20; row <= 23; ++row) {
    for (int column = 3; column <= 77; ++column) {
      if (column == 41) continue;
      const int x = (column - 1) * cellWidthPx, y = (row - 1) * cellHeightPx;
      EXPECT_EQ(pixelsOf(a, std::max(x, 21), std::max(y, 262), x + 7, std::min(y + 13, 323)),
                pixelsOf(b, std::max(x, 21), std::max(y, 262), x + 7, std::min(y + 13, 323)))
          << "row " << row << ", column " << column;
    }
  }
}

void showHelp(Harness& h) {
  h.pressF(5);
  h.settle();
  ASSERT_EQ(h.waiting(), Engine::Waiting::Key);
}

TEST(OpeningASharedGame, ItsReviewReplaysTheSameRowsAndF5JudgesItAsTheFirstProgramDid) {
  StartedGame first;
  playClassicGame(first.h);
  const std::string code = *shareCodeOf(first.h.program.state, 1);
  EXPECT_EQ(code, "g1.2yG91xoHbaLzJYFH158j");  // the code the window's test opens
  ASSERT_TRUE(startReview(first.h, "1"));

  Harness second;
  std::optional<SharedGameOpening> opening;
  EXPECT_EQ(openSharedGameAtStart(second.program, opening, code), std::nullopt);
  second.settle();  // the opening presses its keys from the hook after each run
  ASSERT_TRUE(opening && opening->done());
  ASSERT_EQ(second.waiting(), Engine::Waiting::Key);
  // Game 1 is the shared one, game 2 the current game, and the review of game 1 waits for its key.
  EXPECT_EQ(second.program.state.gameNo, 2);
  EXPECT_EQ(second.program.state.reviewGame, 1);
  EXPECT_EQ(textAt(second, 23, 43, 12), "Answer is KH");
  EXPECT_EQ(textAt(second, 23, 60, 14), "Player said KH");
  expectSameReplay(second, first.h);

  showHelp(first.h);
  showHelp(second);
  EXPECT_NE(second.row(14).find("Game 1: answers left"), std::string::npos);
  // The whole page inside the border frame, the code of the game in its last but one row.
  EXPECT_TRUE(pixelsOf(second, 29, 15, 607, 320) == pixelsOf(first.h, 29, 15, 607, 320));
  EXPECT_NE(second.row(21).find(code), std::string::npos);

  // After the help page and the review's key, play goes on in game 3; the shared game stays.
  second.type("x");
  second.settle();
  second.type("x");
  second.settle();
  EXPECT_EQ(second.program.state.gameNo, 3);
  EXPECT_EQ(shareCodeOf(second.program.state, 1), code);
}

TEST(OpeningASharedGame, ABadCodeSaysWhyAndTheGameStartsAsUsual) {
  StartedGame game;
  playClassicGame(game.h);
  const std::string good = *shareCodeOf(game.h.program.state, 1);
  std::string changed = good;
  changed[8] = changed[8] == 'x' ? 'y' : 'x';
  BitWriter countOf7;  // K heavier, one weighing of a count 7, no replies typed
  for (const auto& [value, width] : {std::pair{10u, 4}, {0u, 1}, {1u, 4}, {0u, 1}, {1u, 1}, {0u, 8}, {1u, 1},
                                     {0u, 8}, {0u, 1}, {7u, 3}, {2u, 2}, {0u, 2}}) {
    countOf7.put(value, width);
  }
  struct Case {
    const char* name;
    std::string code;
    ShareRefusal refusal;
  };
  const Case cases[] = {
      {"wrong version", "g9." + good.substr(3), ShareRefusal::OtherVersion},
      {"truncated", good.substr(0, good.size() - 2), ShareRefusal::FailedCheck},
      {"one character changed", changed, ShareRefusal::FailedCheck},
      {"a count of 7", sealShareBits(countOf7.bits()), ShareRefusal::BadCount},
  };
  StartedGame plain;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness opened;
    std::optional<SharedGameOpening> opening;
    EXPECT_EQ(openSharedGameAtStart(opened.program, opening, c.code), std::string(refusalSentence(c.refusal)));
    EXPECT_FALSE(opening.has_value());
    opened.settle();
    EXPECT_EQ(opened.program.state.gameNo, 1);
    EXPECT_EQ(opened.waiting(), Engine::Waiting::Pause);
    EXPECT_TRUE(samePixelsFrom(opened, plain.h, belowTitleFramePx));
    EXPECT_FALSE(gameRecorded(opened.program.state, 1));
  }
}

// A weighing of AB against CD, then one begun with the count prompt open; L heavier is the odd ball.
void playIntoASecondWeighing(Harness& h) {
  h.program.display.scriptRandom({11.5f / 12, 0.75f});
  ASSERT_TRUE(playWeighing(h, "AB", "CD"));
  h.pressF(1);
  h.settle();
  h.pressF(2);
  ASSERT_TRUE(h.runUntilInput());
}

// The second weighing's count and letters, up to its outcome's key wait.
void finishTheSecondWeighing(Harness& h) {
  h.answer("1");
  h.answer("E");
  h.answer("F");
}

TEST(OpeningASharedGame, DuringAGameItKeepsEveryGamePlayedAndWaitsForALineBeingTyped) {
  StartedGame played;
  playIntoASecondWeighing(played.h);
  finishTheSecondWeighing(played.h);
  ASSERT_EQ(played.h.waiting(), Engine::Waiting::Key);

  StartedGame game;
  Harness& h = game.h;
  EXPECT_FALSE(gameInProgress(h.program));
  playIntoASecondWeighing(h);
  EXPECT_TRUE(gameInProgress(h.program));
  SharedGameOpening opening(h.program, *readShareCode("g1.2yG91xoHbaLzJYFH158j").game);
  h.settle();
  EXPECT_EQ(opening.advance(), SharedGameOpening::Step::Waiting);  // the count prompt is open
  h.answer("1");
  h.answer("E");
  EXPECT_EQ(opening.advance(), SharedGameOpening::Step::Waiting);  // and then the letters' prompts
  EXPECT_EQ(h.program.state.gameNo, 1);
  h.answer("F");  // at the outcome's key wait, the opening goes ahead
  EXPECT_TRUE(opening.done());
  // F9 twice: game 1 stays as it was played, game 2 (empty) takes the shared game, game 3 is current.
  EXPECT_EQ(h.program.state.gameNo, 3);
  EXPECT_EQ(h.program.state.reviewGame, 2);
  EXPECT_EQ(answerOf(h.program.state, 2), "KH");
  EXPECT_EQ(tablesOf(h.program.state, 1), tablesOf(played.h.program.state, 1));
  EXPECT_EQ(textAt(h, 23, 43, 12), "Answer is KH");
}

// At the title loop, the opening presses F9 at once; but an F3 or F9 the player pressed, still to
// act, acts first: the opening presses nothing until a run of the engine has started it.
TEST(OpeningASharedGame, PressesNothingWhileThePlayersOwnF3OrF9IsStillToAct) {
  struct Case {
    const char* name;
    int playersKey;  // 0: none
    SharedGameOpening::Step step;
  };
  const Case cases[] = {
      {"nothing pressed", 0, SharedGameOpening::Step::KeysPressed},
      {"F3 pressed", 3, SharedGameOpening::Step::Waiting},
      {"F9 pressed", 9, SharedGameOpening::Step::Waiting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.settle();
    SharedGameOpening opening(h.program, *readShareCode("g1.2yG91xoHbaLzJYFH158j").game);
    if (c.playersKey != 0) h.pressF(c.playersKey);
    EXPECT_EQ(opening.advance(), c.step);
    EXPECT_EQ(h.program.display.traps().trap(3).pending, c.playersKey == 3);
  }
}

TEST(HelpOfASolvedGame, ShowsItsCodeOnOneRowThatReadsBackAsTheGame) {
  StartedGame game;
  Harness& h = game.h;
  ASSERT_TRUE(playWeighing(h, "ABCD", "EFGH"));
  showHelp(h);
  for (int row = helpFirstRow; row <= helpLastRow; ++row) EXPECT_EQ(h.row(row).find("g1."), std::string::npos);
  h.type("x");
  h.settle();

  ASSERT_TRUE(solve(h, "A", "L"));
  showHelp(h);
  const std::string row = h.row(21);
  const std::string label = "Code of this game: ";
  const auto at = row.find(label);
  ASSERT_NE(at, std::string::npos) << row;
  const std::string code = row.substr(at + label.size(), row.find(' ', at + label.size()) - at - label.size());
  EXPECT_EQ(shareCodeOf(h.program.state, 1), code);
  const ShareReading read = readShareCode(code);
  ASSERT_TRUE(read.game.has_value());
  EXPECT_EQ(read.game->playerBall, "A");
}

}  // namespace

namespace {

// What the page offers to share: nothing before a puzzle, the game on screen on the help screen
// and once it is solved, the reviewed game during a review.
TEST(ShareOffer, IsTheGameOnScreenOnTheHelpScreenAndOnceSolved) {
  StartedGame game;
  Harness& h = game.h;
  EXPECT_EQ(shareOffer(h.program), "");
  showHelp(h);
  EXPECT_EQ(shareOffer(h.program), "");  // no puzzle drawn: nothing to share
  h.type("x");
  h.settle();
  ASSERT_TRUE(playWeighing(h, "A", "B"));
  EXPECT_EQ(shareOffer(h.program), "");
  showHelp(h);
  EXPECT_EQ(shareOffer(h.program), shareCodeOf(h.program.state, 1));
  h.type("x");
  h.settle();
  EXPECT_EQ(shareOffer(h.program), "");
  ASSERT_TRUE(solve(h, "A", "H"));
  const auto solved = shareCodeOf(h.program.state, 1);
  EXPECT_EQ(shareOffer(h.program), solved);
  newGameByKey(h);
  EXPECT_EQ(shareOffer(h.program), "");
  ASSERT_TRUE(startReview(h, "1"));
  EXPECT_EQ(shareOffer(h.program), solved);
}

}  // namespace

namespace {

// The code's row stays inside the border frame: with its label, alone, or as a note when the
// code is longer than the row (a game with long typed replies).
TEST(HelpOfASolvedGame, TheCodesRowStaysInsideTheFrameAndHoldsTheWholeCodeWhenItFits) {
  for (const std::size_t length : {23u, 52u, 53u, 72u, 73u, 400u}) {
    SCOPED_TRACE(length);
    const std::string code = "g1." + std::string(length - 3, 'x');
    std::vector<HelpPiece> row;
    appendShareLine(row, code, 21);
    std::string shown;
    for (const HelpPiece& piece : row) {
      EXPECT_GE(piece.column, helpFirstColumn);
      EXPECT_LE(piece.column + static_cast<int>(piece.text.size()) - 1, helpLastColumn);
      shown += piece.text;
    }
    EXPECT_EQ(shown.find(code) != std::string::npos, length <= 72);
    EXPECT_EQ(shown.starts_with("Code of this game: "), length <= 52);
  }
}

}  // namespace
