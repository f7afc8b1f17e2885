// The help screen: what it shows, and that after its key the screen and the activity it
// interrupted come back exactly.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "rules/helpPage.h"
#include "reviewScript.h"

namespace {

// True when the key name stands somewhere on the row in the colour (and is not the start of a
// longer name: "F1" is not found in "F10").
bool keyShownIn(const Harness& h, int row, const std::string& key, int colour) {
  const std::string text = h.row(row);
  for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
    const auto after = at + key.size();
    const bool whole = after >= text.size() || !std::isdigit(static_cast<unsigned char>(text[after]));
    if (whole && h.program.display.cell(row, static_cast<int>(at) + 1).colour == colour) return true;
  }
  return false;
}

// The help page is on screen: its title, the border frame and key bar as before, and nothing of
// what was inside the frame.
void expectHelpShown(const Harness& h, const ScreenSnapshot& before) {
  EXPECT_EQ(textAt(h, 3, 31, 19), "H     E     L     P");
  EXPECT_EQ(h.program.display.cell(3, 31).colour, 9);
  EXPECT_NE(h.row(helpLastRow).find("Press any key to return"), std::string::npos);
  const Framebuffer& now = h.program.display.framebuffer();
  for (int y = 0; y < screenHeightPx; ++y) {
    for (int x = 0; x < screenWidthPx; ++x) {
      const bool inside = x >= 29 && x <= 607 && y >= 15 && y <= 320;
      if (inside) continue;
      const auto i = static_cast<std::size_t>(y * screenWidthPx + x);
      if (now[i] != before.pixels[i]) {
        ADD_FAILURE() << "pixel (" << x << "," << y << ") outside the frame changed";
        return;
      }
    }
  }
}

TEST(HelpScreen, KeysAreWrittenInTheirKeyBarColours) {
  StartedGame game;
  Harness& h = game.h;
  h.pressF(5);
  h.settle();
  ASSERT_EQ(h.waiting(), Engine::Waiting::Key);
  struct Case {
    const char* key;
    int colour;
  };
  const Case cases[] = {{"F1", 14}, {"F2", 7}, {"F3", 13}, {"F5", 3}, {"F8", 2}, {"F9", 4}, {"F10", 9}};
  for (const Case& c : cases) {
    bool found = false;
    for (int row = helpFirstRow; row <= helpLastRow; ++row) found = found || keyShownIn(h, row, c.key, c.colour);
    EXPECT_TRUE(found) << c.key << " not shown in colour " << c.colour;
  }
}

// Games whose section of the page takes every kind of row: none, the classic three, seven
// weighings in both halves, and the most lines (two verdict lines, a note of weighings left out).
std::vector<GameRecord> pageCases() {
  constexpr ScaleOutcome level = ScaleOutcome::Level;
  constexpr ScaleOutcome leftDown = ScaleOutcome::LeftDown;
  constexpr ScaleOutcome rightDown = ScaleOutcome::RightDown;
  return {
      {1, {}, {}},
      {3, {{1, "ABCD", "EFGH", level}, {2, "IJK", "ABC", leftDown}, {3, "I", "J", level}}, {}},
      {10,
       {{1, "ABCDEF", "GHIJKL", leftDown}, {2, "ABCDEF", "GHIJKL", leftDown}, {3, "A", "G", rightDown},
        {4, "B", "H", level}, {5, "C", "I", level}, {6, "D", "J", level}, {7, "E", "K", level}},
       {}},
      {4, {{1, "A", "B", level}, {3, "C", "D", level}, {4, "EF", "GH", level}, {7, "IJ", "KA", rightDown}}, {2, 5, 6}},
  };
}

TEST(HelpScreen, PageStaysInsideTheBorderFrameWithoutOverlaps) {
  const std::set<Colour> pageColours = {Colour::White,  Colour::LightBlue,    Colour::LightRed, Colour::LightCyan,
                                         Colour::Yellow, Colour::LightGrey,    Colour::LightMagenta, Colour::Cyan,
                                         Colour::Green,  Colour::Red};
  for (const GameRecord& game : pageCases()) {
    SCOPED_TRACE("game " + std::to_string(game.game));
    std::map<std::pair<int, int>, std::string> taken;  // (row, column) -> the piece there
    bool noteShown = game.unfinished.empty();
    for (const HelpPiece& piece : helpPage(game)) {
      SCOPED_TRACE(piece.text);
      EXPECT_GE(piece.row, helpFirstRow);
      EXPECT_LE(piece.row, helpLastRow);
      EXPECT_GE(piece.column, helpFirstColumn);
      EXPECT_LE(piece.column + static_cast<int>(piece.text.size()) - 1, helpLastColumn);
      EXPECT_TRUE(pageColours.contains(piece.colour)) << colourNumber(piece.colour);
      for (int column = piece.column; column < piece.column + static_cast<int>(piece.text.size()); ++column) {
        const auto [at, added] = taken.emplace(std::pair{piece.row, column}, piece.text);
        EXPECT_TRUE(added) << "row " << piece.row << ", column " << column << " also holds \"" << at->second << "\"";
      }
      noteShown = noteShown || piece.text.find("not finished") != std::string::npos;
    }
    EXPECT_TRUE(noteShown) << "the note of the weighings left out did not fit";
  }
}

// Each case brings a program to an activity, presses F5 there, and checks that after the help
// screen's key the program is exactly where a twin without F5 is.
struct Activity {
  const char* name;
  std::function<void(Harness&)> reach;  // run on both twins
  Engine::Waiting waitingAfter;         // what the interrupted activity waits for afterwards
};

void toRockingScale(Harness& h) {
  h.pressF(1);
  h.settle();
}

void toWeighingEntryAfterEnter(Harness& h) {
  toRockingScale(h);
  h.pressF(2);
  h.runUntilInput();
  h.type("3\r");  // F5 is pressed next, so it acts right after this Enter
}

void toReviewKeyWait(Harness& h) { startReview(h, "1"); }

TEST(HelpScreen, PutsTheScreenBackAndGoesOnWhereItWas) {
  const Activity activities[] = {
      {"title screen", [](Harness&) {}, Engine::Waiting::Pause},
      {"rocking scale", toRockingScale, Engine::Waiting::Pause},
      {"weighing entry", toWeighingEntryAfterEnter, Engine::Waiting::Line},
      {"review key wait", toReviewKeyWait, Engine::Waiting::Key},
  };
  for (const Activity& activity : activities) {
    SCOPED_TRACE(activity.name);
    StartedGame helped;
    StartedGame twin;
    activity.reach(helped.h);
    activity.reach(twin.h);
    const ScreenSnapshot before = helped.h.program.display.snapshot();
    const std::size_t depthBefore = helped.h.depth();

    helped.h.pressF(5);
    helped.h.settle();
    ASSERT_EQ(helped.h.waiting(), Engine::Waiting::Key);
    EXPECT_EQ(helped.h.depth(), depthBefore + 1);
    expectHelpShown(helped.h, before);

    helped.h.type("q");
    helped.h.settle();
    twin.h.settle();
    EXPECT_EQ(helped.h.depth(), twin.h.depth());
    EXPECT_EQ(helped.h.waiting(), activity.waitingAfter);
    EXPECT_TRUE(sameScreen(helped.h.program.display.snapshot(), twin.h.program.display.snapshot()));
    EXPECT_EQ(helped.h.program.state.helpKey, "q");
  }
}

TEST(HelpScreen, PutsBackTheVeryScreenItFoundWhileAPauseWaits) {
  StartedGame game;
  Harness& h = game.h;
  toRockingScale(h);
  const ScreenSnapshot before = h.program.display.snapshot();
  h.pressF(5);
  h.settle();
  h.type("q");
  h.settle();
  EXPECT_EQ(h.waiting(), Engine::Waiting::Pause);
  EXPECT_TRUE(sameScreen(h.program.display.snapshot(), before));
}

TEST(HelpScreen, FiveOnTheHelpScreenShowsItAgainAndKeepsWaiting) {
  StartedGame game;
  Harness& h = game.h;
  const ScreenSnapshot titleScreen = h.program.display.snapshot();
  const std::size_t depthBefore = h.depth();
  h.pressF(5);
  h.settle();
  const ScreenSnapshot helpScreen = h.program.display.snapshot();
  h.pressF(5);
  h.settle();
  EXPECT_EQ(h.depth(), depthBefore + 2);
  EXPECT_EQ(h.waiting(), Engine::Waiting::Key);
  EXPECT_TRUE(sameScreen(h.program.display.snapshot(), helpScreen));

  h.type("a");
  h.settle();
  EXPECT_EQ(h.depth(), depthBefore + 1);
  EXPECT_EQ(h.waiting(), Engine::Waiting::Key);
  EXPECT_TRUE(sameScreen(h.program.display.snapshot(), helpScreen));

  h.type("b");
  h.settle();
  EXPECT_EQ(h.depth(), depthBefore);
  EXPECT_TRUE(sameScreen(h.program.display.snapshot(), titleScreen));
  EXPECT_FALSE(h.ended());
}

TEST(HelpScreen, NineOnTheHelpScreenStartsANewGameWithTheFullStartUpDrawing) {
  StartedGame helped;
  StartedGame twin;
  helped.h.pressF(5);
  helped.h.settle();
  helped.h.pressF(9);
  helped.h.settle();
  twin.h.pressF(9);
  twin.h.settle();
  EXPECT_EQ(helped.h.program.state.gameNo, 2);
  EXPECT_EQ(helped.h.waiting(), Engine::Waiting::Pause);
  EXPECT_EQ(helped.h.program.display.framebuffer(), twin.h.program.display.framebuffer());
}

TEST(HelpScreen, TenOnTheHelpScreenEndsTheProgram) {
  StartedGame game;
  Harness& h = game.h;
  h.pressF(5);
  h.settle();
  ASSERT_FALSE(h.ended());
  h.pressF(10);
  h.settle();
  EXPECT_TRUE(h.ended());
}

}  // namespace
