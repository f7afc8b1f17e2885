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

const std::filesystem::path root{SOURCE_DIR};

std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every header and source file under the given folders, as repository paths.
std::vector<std::string> sourceFiles(std::initializer_list<const char*> folders) {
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

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

// A shape rule's finding on a small text: the lines it reports.
struct LinesCase {
  const char* what;
  const char* text;
  std::vector<int> lines;
};

template <class Find>
void expectLines(const std::vector<LinesCase>& cases, Find find) {
  for (const LinesCase& c : cases) EXPECT_EQ(find(c.text), c.lines) << c.what;
}

// Every line of the files under `folders` that `find` reports, as file:line.
template <class Find>
std::vector<std::string> foundInFiles(std::initializer_list<const char*> folders, Find find) {
  std::vector<std::string> found;
  for (const std::string& file : sourceFiles(folders)) {
    for (int line : find(contentOf(root / file))) found.push_back(file + ":" + std::to_string(line));
  }
  return found;
}

TEST(Layering, IncludesPointDownOrWithinALayerOnly) {
  struct Case {
    const char* from;
    const char* header;
    bool allowed;
  };
  const Case cases[] = {
      {"src/screen/display/display.h", "src/screen/display/keyboard/keyTraps.h", true},
      {"src/screen/display/lineInput.cpp", "src/screen/display/keyboard/lineEditor.h", true},
      {"src/screen/display/keyboard/keyboard.h", "src/screen/display/keyboard/lineEditor.h", true},
      {"src/screen/display/keyboard/keyTraps.h", "src/screen/display/opaqueFunction.h", true},
      {"src/screen/display/keyboard/lineEditor.cpp", "src/screen/display/screen.h", false},
      {"src/screen/display/keyboard/keyboard.cpp", "src/screen/display/display.h", false},
      {"src/screen/display/keyboard/keyboard.h", "src/engine/engine.h", false},
      {"src/screen/display/display.h", "src/engine/routine.h", false},
      {"src/engine/engine.cpp", "src/screen/display/display.h", true},
      {"src/engine/engine.h", "src/shell/program.h", false},
      {"src/engine/steps.h", "src/game/state/gameState.h", false},
      {"src/game/state/gameState.h", "src/screen/display/image.h", true},
      {"src/game/state/gameState.h", "src/engine/engine.h", false},
      {"src/screen/furnitureKeyBar.cpp", "src/shell/program.h", true},
      {"src/game/loadScale.cpp", "src/shell/routines.h", true},
      {"src/screen/scalePictures.cpp", "src/platform/sdl/windowBackend.h", false},
      {"src/platform/sdl/windowBackend.cpp", "src/shell/program.h", false},
      {"src/platform/headless/headlessBackend.h", "src/screen/display/backend.h", true},
      {"src/main.cpp", "src/platform/sdl/windowBackend.h", true},
      {"src/main.cpp", "src/platform/loop/blockingLoop.h", true},
      {"src/platform/loop/blockingLoop.cpp", "src/engine/engine.h", true},
      {"src/platform/headless/headlessBackend.h", "src/engine/engine.h", false},
      {"src/platform/sdl/windowBackend.cpp", "src/platform/loop/blockingLoop.h", false},
      {"src/main.cpp", "src/platform/headless/headlessBackend.h", false},
      {"src/main.cpp", "src/commandLine/commandLine.h", true},
      {"src/commandLine/commandLine.cpp", "src/shell/program.h", false},
      {"tests/engine/engineTests.cpp", "src/platform/headless/headlessBackend.h", true},
      {"tests/engine/engineTests.cpp", "src/shell/program.h", false},
      {"tests/display/textTests.cpp", "tests/support/harness.h", false},
      {"tests/display/goldenScaleTests.cpp", "tests/support/goldenImage.h", true},
      {"tests/shell/titleLoopTests.cpp", "tests/support/harness.h", true},
      {"src/review/method/methodJudgement.h", "src/game/rules/tiltRule.h", true},
      {"src/review/method/helpPage.cpp", "src/engine/routine.h", false},
      {"src/review/method/helpPage.h", "src/game/state/gameState.h", false},
      {"src/game/rules/tiltRule.cpp", "src/engine/engine.h", false},
      {"src/review/method/helpPage.h", "src/screen/display/screenColours.h", true},
      {"src/game/weighingOutcome.cpp", "src/game/rules/tiltRule.h", true},
      {"src/review/showHelp.cpp", "src/review/method/helpPage.h", true},
      {"tests/logic/methodVerdictTests.cpp", "tests/support/harness.h", false},
      {"src/review/share/shareCode.cpp", "src/game/state/gameState.h", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mayInclude(c.from, c.header), c.allowed) << c.from << " includes " << c.header;
  }
}

TEST(Layering, AFileBelongsToTheLayerOfTheLongestFolderThatHoldsIt) {
  struct Case {
    const char* path;
    const char* layer;  // null: none
  };
  const Case cases[] = {
      {"src/screen/display/text.cpp", "display"},
      {"src/screen/display/keyboard/keyboard.cpp", "display"},
      {"src/platform/loop/blockingLoop.cpp", "blocking loop"},
      {"src/screen/displayNotes.cpp", "routines"},
      {"src/screen/furnitureFrames.cpp", "routines"},
      {"src/game/state/gameState.cpp", "state"},
      {"src/game/stateless.cpp", "routines"},
      {"src/game/rules/tiltRule.h", "logic"},
      {"src/review/method/helpPage.cpp", "logic"},
      {"src/review/methodRecord.cpp", "routines"},
      {"src/review/share/shareCode.cpp", "share code"},
      {"src/main.cpp", "entry"},
      {"src/mainly.cpp", nullptr},
      {"tests/support/goldenImage.h", "golden images"},
      {"tests/support/harness.h", nullptr},
  };
  for (const Case& c : cases) {
    const Layer* layer = layerOf(c.path);
    EXPECT_EQ(layer ? std::string(layer->name) : std::string("none"), c.layer ? c.layer : "none") << c.path;
  }
}

TEST(Layering, NoFileIncludesAHeaderOfALayerAboveIt) {
  std::vector<std::string> faults;
  for (const std::string& file : sourceFiles({"src", "tests", "tools", "bench"})) {
    if (!layerOf(file)) continue;
    for (const std::string& include : quotedIncludes(contentOf(root / file))) {
      const std::string header = resolveInclude(root, file, include);
      if (header.empty()) {
        faults.push_back(file + " includes \"" + include + "\", which is nowhere");
      } else if (!mayInclude(file, header)) {
        const Layer* above = layerOf(header);
        const LayerPart* part = partOf(file);
        const std::string from = part ? std::string(part->name) + " part of " + std::string(layerOf(file)->name)
                                      : std::string(layerOf(file)->name);
        faults.push_back(file + " (" + from + ") includes " + header + " (" +
                         (above ? std::string(above->name) : std::string("no layer")) + ")");
      }
    }
  }
  EXPECT_TRUE(faults.empty()) << "includes that point up or out of their part:" << joined(faults);
}

TEST(Layering, EveryFileOfTheGameBelongsToALayer) {
  std::vector<std::string> strays;
  for (const std::string& file : sourceFiles({"src"})) {
    if (!layerOf(file)) strays.push_back(file);
  }
  EXPECT_TRUE(strays.empty()) << "add their folder to sourceLayers():" << joined(strays);
}

TEST(Layering, OnlyTheWindowBackendIncludesSdlOrX11) {
  std::vector<std::string> faults;
  for (const std::string& file : sourceFiles({"src"})) {
    const Layer* layer = layerOf(file);
    if (layer && layer->name == "window backend") continue;
    std::istringstream in(contentOf(root / file));
    for (std::string line; std::getline(in, line);) {
      if (line.find("#include <SDL") != std::string::npos || line.find("#include <X11/") != std::string::npos) {
        faults.push_back(file + ": " + line);
      }
    }
  }
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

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

TEST(CoroutineShapes, NoCoroutineCodeKeepsAReferenceIntoAContainer) {
  const std::vector<std::string> faults = foundInFiles({"src", "tests"}, referencesIntoContainers);
  EXPECT_TRUE(faults.empty()) << "copy the element or keep its index (docs/COROUTINES.md):" << joined(faults);
}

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

TEST(CoroutineShapes, NoCoroutineCodeKeepsTheStateInALocalOutsideAStep) {
  const std::vector<std::string> faults = foundInFiles({"src"}, stateKeptOutsideSteps);
  EXPECT_TRUE(faults.empty()) << "take it by a step (docs/COROUTINES.md):" << joined(faults);
}

}  // namespace
