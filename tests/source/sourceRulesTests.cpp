// The source tree keeps its layering and the shape rules of its coroutine code. Each rule is
// checked twice: on small cases that show what it accepts and refuses, then on every file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sourceRules.h"

namespace {

// Files are opened under this path, while the rules get paths relative to it, as the layer table
// writes them.
const std::filesystem::path root{SOURCE_DIR};

std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every header and source file under the given folders, as repository paths.
std::vector<std::string> sourceFiles(std::initializer_list<const char*> folders) {
  // Each folder must exist, because the iterator throws on a missing one. The order within a
  // folder is whatever the file system gives, so callers must not rely on it.
  std::vector<std::string> files;
  for (const char* folder : folders) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension().string();
      if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
        files.push_back(std::filesystem::relative(entry.path(), root).generic_string());
      }
    }
  }
  return files;
}

// Each entry starts on a new indented line, so the list reads well after the message it is
// streamed to. An empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

// A shape rule's finding on a small text: the lines it reports.
struct LinesCase {
  // Printed when the case fails, to tell which text gave the wrong lines.
  const char* what;
  const char* text;
  std::vector<int> lines;
};

// `find` is one of the shape rules, or anything else that turns a text into a vector of line
// numbers. EXPECT_EQ lets the remaining cases run after a failure, and the order of the numbers
// counts.
template <class Find>
void expectLines(const std::vector<LinesCase>& cases, Find find) {
  for (const LinesCase& c : cases) EXPECT_EQ(find(c.text), c.lines) << c.what;
}

// Every line of the files under `folders` that `find` reports, as file:line.
template <class Find>
std::vector<std::string> foundInFiles(std::initializer_list<const char*> folders, Find find) {
  // The path is joined to the root only for reading; the entry keeps the relative path.
  std::vector<std::string> found;
  for (const std::string& file : sourceFiles(folders)) {
    for (int line : find(contentOf(root / file))) found.push_back(file + ":" + std::to_string(line));
  }
  return found;
}

// Runs on the table the build wrote, so a changed link between targets can change these answers.
// Only the text of the paths is compared, and nothing is opened.
TEST(Layering, IncludesPointDownOrWithinALayerOnly) {
  struct Case {
    const char* from;
    const char* header;
    bool allowed;
  };
  // Many refusals mirror an allowed include: display may use keyboard, but keyboard may not use
  // display. The harness belongs to no layer, so titleLoopTests.cpp, also in none, may include it,
  // while textTests.cpp is refused.
  const Case cases[] = {
      {"src/display/display.h", "src/keyboard/keyTraps.h", true},
      {"src/display/lineInput.cpp", "src/keyboard/lineEditor.h", true},
      {"src/keyboard/keyboard.h", "src/keyboard/lineEditor.h", true},
      {"src/keyboard/keyTraps.h", "src/display/rounding.h", false},
      {"src/keyboard/lineEditor.cpp", "src/display/screen.h", false},
      {"src/keyboard/keyboard.cpp", "src/display/display.h", false},
      {"src/keyboard/keyboard.h", "src/engine/engine.h", false},
      {"src/display/display.h", "src/engine/routine.h", false},
      {"src/engine/engine.cpp", "src/display/display.h", true},
      {"src/engine/engine.h", "src/program/shell/program.h", false},
      {"src/engine/steps.h", "src/state/gameState.h", false},
      {"src/state/gameState.h", "src/display/image.h", true},
      {"src/state/gameState.h", "src/engine/engine.h", false},
      {"src/program/screen/furnitureKeyBar.cpp", "src/program/shell/program.h", true},
      {"src/program/game/loadScale.cpp", "src/program/shell/routines.h", true},
      {"src/program/screen/scalePictures.cpp", "src/platform/sdl/windowBackend.h", false},
      {"src/platform/sdl/windowBackend.cpp", "src/program/shell/program.h", false},
      {"src/platform/headless/headlessBackend.h", "src/display/backend.h", true},
      {"src/app/main.cpp", "src/platform/sdl/windowBackend.h", true},
      {"src/app/main.cpp", "src/platform/loop/blockingLoop.h", true},
      {"src/platform/loop/blockingLoop.cpp", "src/engine/engine.h", true},
      {"src/platform/headless/headlessBackend.h", "src/engine/engine.h", false},
      {"src/platform/sdl/windowBackend.cpp", "src/platform/loop/blockingLoop.h", false},
      {"src/app/main.cpp", "src/platform/headless/headlessBackend.h", false},
      {"src/app/main.cpp", "src/app/commandLine/commandLine.h", true},
      {"src/app/commandLine/commandLine.cpp", "src/program/shell/program.h", false},
      {"tests/engine/engineTests.cpp", "src/platform/headless/headlessBackend.h", true},
      {"tests/engine/engineTests.cpp", "src/program/shell/program.h", false},
      {"tests/display/textTests.cpp", "tests/support/harness.h", false},
      {"tests/display/goldenScaleTests.cpp", "tests/support/goldenImage.h", true},
      {"tests/shell/titleLoopTests.cpp", "tests/support/harness.h", true},
      {"src/rules/methodJudgement.h", "src/rules/tiltRule.h", true},
      {"src/rules/helpPage.cpp", "src/engine/routine.h", false},
      {"src/rules/helpPage.h", "src/state/gameState.h", false},
      {"src/rules/tiltRule.cpp", "src/engine/engine.h", false},
      {"src/rules/helpPage.h", "src/display/screenColours.h", true},
      {"src/program/game/weighingOutcome.cpp", "src/rules/tiltRule.h", true},
      {"src/program/review/showHelp.cpp", "src/rules/helpPage.h", true},
      {"tests/logic/methodVerdictTests.cpp", "tests/support/harness.h", false},
      {"src/share/shareCode.cpp", "src/state/gameState.h", false},
      {"src/state/sharedGameState.h", "src/share/shareCode.h", true},
      {"src/sharing/sharedGameOpening.h", "src/program/shell/program.h", true},
      {"src/sharing/shareOffer.cpp", "src/share/shareText.h", true},
      {"src/program/review/showHelp.cpp", "src/sharing/shareOffer.h", false},
      {"src/narration/narrator.cpp", "src/program/shell/program.h", false},
      {"src/platform/web/inputMode.h", "src/program/shell/program.h", false},
      {"src/platform/web/browser/webMain.cpp", "src/program/shell/program.h", true},
      {"src/platform/web/browser/webMain.cpp", "src/platform/web/inputMode.h", true},
  };
  // Both paths go into the message, since the loop's line number alone would not tell which pair
  // failed.
  for (const Case& c : cases) {
    EXPECT_EQ(mayInclude(c.from, c.header), c.allowed) << c.from << " includes " << c.header;
  }
}

// Pins down the lookup that every include check rests on. A path that no layer holds must give
// null and not the nearest match.
TEST(Layering, AFileBelongsToTheLayerOfTheLongestFolderThatHoldsIt) {
  struct Case {
    const char* path;
    const char* layer;  // null: none
  };
  // Several paths tempt a looser match: displayNotes.cpp lies in program despite its name, and
  // src/app/commandLine has a layer of its own inside the folder of main.cpp. src/mainly.cpp is
  // held by nothing.
  const Case cases[] = {
      {"src/display/text.cpp", "display"},
      {"src/keyboard/keyboard.cpp", "keyboard"},
      {"src/platform/loop/blockingLoop.cpp", "blocking_loop"},
      {"src/program/screen/furnitureFrames.cpp", "program"},
      {"src/program/displayNotes.cpp", "program"},
      {"src/state/gameState.cpp", "state"},
      {"src/state/sharedGameState.cpp", "state"},
      {"src/rules/tiltRule.h", "rules"},
      {"src/rules/helpPage.cpp", "rules"},
      {"src/program/review/methodRecord.cpp", "program"},
      {"src/share/shareCode.cpp", "share"},
      {"src/sharing/shareOffer.cpp", "sharing"},
      {"src/app/main.cpp", "twelveballs"},
      {"src/app/commandLine/commandLine.cpp", "command_line"},
      {"src/platform/web/inputMode.h", "browser_pure"},
      {"src/platform/web/browser/webMain.cpp", "browser_entry"},
      {"src/mainly.cpp", nullptr},
      {"tests/support/goldenImage.h", "golden_image"},
      {"tests/support/harness.h", nullptr},
      {"tests/logic/methodVerdictTests.cpp", "logic_tests"},
      {"tests/shell/titleLoopTests.cpp", nullptr},
  };
  for (const Case& c : cases) {
    const Layer* layer = layerOf(c.path);
    // Null becomes "none" on both sides, so no null pointer is read and a failure prints two names
    // that can be compared.
    EXPECT_EQ(layer ? std::string(layer->name) : std::string("none"), c.layer ? c.layer : "none") << c.path;
  }
}

// The rule itself on a small table: a layer sees what it links and, through it, what that links;
// nothing beside or above it; a name that is no layer (a package) gives nothing.
TEST(Layering, ALayerIncludesWhatItLinksDirectlyOrThroughALinkedLayer) {
  // Five lines but four layers, as the last line has no tabs and is dropped. SDL2::SDL2 and font
  // are links that name no layer.
  const std::vector<Layer> layers = readLayerTable(
      "low\tsrc/low\t\n"
      "mid\tsrc/mid\tlow SDL2::SDL2\n"
      "top\tsrc/top src/app/top.cpp\tmid\n"
      "beside\tsrc/beside\tfont\n"
      "a line with no tabs\n");
  // Must stop the test on a wrong size, because the next lines index into the vector.
  ASSERT_EQ(layers.size(), 4u);
  EXPECT_EQ(layers[2].paths, (std::vector<std::string>{"src/top", "src/app/top.cpp"}));
  EXPECT_EQ(layers[1].links, (std::vector<std::string>{"low", "SDL2::SDL2"}));
  struct Case {
    const char* from;
    const char* header;
    bool allowed;
  };
  // For src/top/a.cpp and src/low/b.h the walk goes from top to mid and from mid to low, so the
  // include passes. src/app/other.cpp is in no layer, since top lists only the one file top.cpp
  // there; it may include top's header, but top may not include one beside it.
  const Case cases[] = {
      {"src/mid/a.cpp", "src/low/b.h", true},   {"src/top/a.cpp", "src/low/b.h", true},
      {"src/app/top.cpp", "src/mid/b.h", true}, {"src/top/a.cpp", "src/top/b.h", true},
      {"src/low/a.cpp", "src/mid/b.h", false},  {"src/mid/a.cpp", "src/top/b.h", false},
      {"src/beside/a.cpp", "src/low/b.h", false}, {"src/low/a.cpp", "src/beside/b.h", false},
      {"src/app/other.cpp", "src/top/b.h", true}, {"src/top/a.cpp", "src/app/other.h", false},
      {"src/mid/a.cpp", "src/nowhere/b.h", false},
  };
  // The table is passed in, so these answers do not depend on the build's own layers.
  for (const Case& c : cases) {
    EXPECT_EQ(mayInclude(layers, c.from, c.header), c.allowed) << c.from << " includes " << c.header;
  }
}

TEST(Layering, NoTwoLayersLinkEachOther) {
  // The links run low, mid, top and back to low, while apart links into that circle with nothing
  // leading back to it.
  const std::vector<Layer> cycle = readLayerTable(
      "low\tsrc/low\tmid\n"
      "mid\tsrc/mid\ttop\n"
      "top\tsrc/top\tlow\n"
      "apart\tsrc/apart\tlow\n");
  // From low the walk meets mid, then top, then low again, so low is reported, and likewise the
  // other two, in table order. From apart it reaches all three but never apart, so that one is
  // left out.
  EXPECT_EQ(layersInACycle(cycle), (std::vector<std::string>{"low", "mid", "top"}));
  // A link named twice is no cycle: the second low is already seen and is skipped, and low links
  // nothing further.
  EXPECT_EQ(layersInACycle(readLayerTable("low\tsrc/low\t\ntop\tsrc/top\tlow low\n")), std::vector<std::string>{});
  // The build's own table must have no circle, or the layers in it could include each other and
  // their order would mean nothing.
  EXPECT_EQ(layersInACycle(sourceLayers()), std::vector<std::string>{});
}

// Joins the pieces: each quoted include is resolved to a file in the repository, and then the two
// paths are judged by their layers.
TEST(Layering, NoFileIncludesAHeaderOfALayerAboveIt) {
  std::vector<std::string> faults;
  for (const std::string& file : sourceFiles({"src", "tests", "tools", "bench"})) {
    // A file in no layer may include anything, so its includes are not even resolved.
    if (!layerOf(file)) continue;
    for (const std::string& include : quotedIncludes(contentOf(root / file))) {
      const std::string header = resolveInclude(root, file, include);
      // Checked first, because an empty path has no layer and would otherwise be reported as a
      // forbidden include instead of a missing file.
      if (header.empty()) {
        faults.push_back(file + " includes \"" + include + "\", which is nowhere");
      } else if (!mayInclude(file, header)) {
        // May be null when the header belongs to no layer, hence the fallback text. The including
        // file's layer cannot be null here, as such files were skipped above.
        const Layer* above = layerOf(header);
        faults.push_back(file + " (" + layerOf(file)->name + ") includes " + header + " (" +
                         (above ? above->name : std::string("no layer")) + ")");
      }
    }
  }
  // Faults are gathered and checked once at the end, so one run lists them all.
  EXPECT_TRUE(faults.empty()) << "includes of a layer that the including one does not link:" << joined(faults);
}

// Without this, a new folder under src/ that no target lists would escape the include check, which
// passes over files in no layer. Only src is held to it, since some test files, such as the
// harness, belong to none.
TEST(Layering, EveryFileOfTheGameBelongsToALayer) {
  std::vector<std::string> strays;
  for (const std::string& file : sourceFiles({"src"})) {
    if (!layerOf(file)) strays.push_back(file);
  }
  EXPECT_TRUE(strays.empty()) << "make their folder a library (CMakeLists.txt):" << joined(strays);
}

// These headers are included with angle brackets, which quotedIncludes does not match, so the
// lines are searched directly.
TEST(Layering, OnlyTheWindowBackendIncludesSdlOrX11) {
  std::vector<std::string> faults;
  for (const std::string& file : sourceFiles({"src"})) {
    const Layer* layer = layerOf(file);
    // Only the layer named "window" is exempt. A file in no layer is still searched, so the null
    // check must not skip it.
    if (layer && layer->name == "window") continue;
    std::istringstream in(contentOf(root / file));
    for (std::string line; std::getline(in, line);) {
      // A plain text search, anywhere in the line: it expects one space after #include, and an
      // include that is commented out counts as well.
      if (line.find("#include <SDL") != std::string::npos || line.find("#include <X11/") != std::string::npos) {
        faults.push_back(file + ": " + line);
      }
    }
  }
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

// Most texts open with a co_await line to make them coroutine code, so the suspect line is number
// 2. The last two have no co_await in code, and the same loops must then give nothing.
TEST(CoroutineShapes, ReferencesIntoContainersAreFoundInCoroutineCodeOnly) {
  expectLines({
      {"a range-for over references", "co_await a;\nfor (const Row& row : rows) {", {2}},
      {"structured bindings by reference", "co_await a;\nfor (auto& [key, value] : table) {", {2}},
      {"a range-for over values", "co_await a;\nfor (const Row row : rows) {", {}},
      {"a counted loop", "co_await a;\nfor (int i = 0; i < n; ++i) {", {}},
      {"a reference to an element", "co_await a;\n  const Label& label = labels[k];", {2}},
      {"a reference to the last element", "co_await a;\nauto& last = list.back();", {2}},
      {"a reference to a member", "co_await a;\nGameState& state = program.state;", {}},
      {"a lambda giving a reference", "co_await a;\nauto cell = [&]() -> std::string& { return t[0]; };", {}},
      {"no co_await", "for (const Row& row : rows) {\nconst Row& first = rows[0];", {}},
      {"co_await only in a comment", "// co_await a;\nfor (const Row& row : rows) {", {}},
  }, referencesIntoContainers);
}

// The scan takes in this file too. Its sample texts hold co_await only inside string literals,
// which are emptied before the search, so it does not count as coroutine code.
TEST(CoroutineShapes, NoCoroutineCodeKeepsAReferenceIntoAContainer) {
  const std::vector<std::string> faults = foundInFiles({"src", "tests"}, referencesIntoContainers);
  EXPECT_TRUE(faults.empty()) << "copy the element or keep its index (docs/COROUTINES.md):" << joined(faults);
}

// Covers each way a value can be written: after an =, in braces, or on the next line, and each way
// it can be excused, by a co_await, a lambda, or being the variable `state` itself.
TEST(CoroutineShapes, StateKeptInALocalOutsideAStepIsFoundInCoroutineCodeOnly) {
  expectLines({
      {"a loop bound", "co_await a;\nconst float last = state.ballsPerSide;", {2}},
      {"a field of the program's state", "co_await a;\nconst std::string answer = program.state.currentAnswer;", {2}},
      {"a table read through its accessor", "co_await a;\nconst std::string letter = leftPanOf(state, g, i);", {2}},
      {"a reference to a field", "co_await a;\nconst std::string& answer = state.currentAnswer;", {2}},
      {"braces", "co_await a;\nfloat row{19 + state.weighNo};", {2}},
      {"broken after its =", "co_await a;\nconst Page page =\n    helpPage(recordOfGame(state, 1));", {2}},
      {"taken by a step", "co_await a;\nconst float last = co_await ops.step([&] { return state.ballsPerSide; });", {}},
      {"taken by a step on the next line", "co_await a;\nconst Page page =\n    co_await ops.step([&] { return f(state); });", {}},
      {"a lambda called in steps", "co_await a;\nauto entry = [&]() -> const std::string& { return state.x; };", {}},
      {"the state itself", "co_await a;\nGameState& state = program.state;", {}},
      {"an awaitable's argument", "co_await a;\nco_await ops.writeNumber(state.weighNo);", {}},
      {"a wait's result stored", "co_await a;\nsetLeftPan(state, state.gameNo, state.slot, std::move(typed));", {}},
      {"a comparison", "co_await a;\nok = ok == state.x;", {2}},
      {"an assignment to a local", "co_await a;\nrow = 19 + state.weighNo;", {2}},
      {"a step's value given back", "co_await ops.step([&] {\n  return Place{state.recordColumnShift};", {}},
      {"a local in a step's lambda", "co_await ops.step([&] {\n  const float row = state.weighNo;\n});", {}},
      {"after a step's lambda", "co_await ops.step([&] {\n  f();\n});\nconst float row = state.weighNo;", {4}},
      {"a field set from a wait", "co_await a;\nstate.keyBuffer = co_await ops.keyWait();", {}},
      {"a local of no state", "co_await a;\nconst float last = 2 * count;", {}},
      {"in a comment", "co_await a;\n// const float last = state.ballsPerSide;", {}},
      {"no co_await", "const float last = state.ballsPerSide;", {}},
  }, stateKeptOutsideSteps);
}

// Looks at src alone, where the reference rule above takes in the tests as well.
TEST(CoroutineShapes, NoCoroutineCodeKeepsTheStateInALocalOutsideAStep) {
  const std::vector<std::string> faults = foundInFiles({"src"}, stateKeptOutsideSteps);
  // The message names the remedy: a value fetched inside a co_await of a step has the co_await in
  // its text, which the rule accepts.
  EXPECT_TRUE(faults.empty()) << "take it by a step (docs/COROUTINES.md):" << joined(faults);
}

}  // namespace
