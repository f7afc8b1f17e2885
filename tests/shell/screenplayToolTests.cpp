// The screenplay tool, run as the team runs it: a script file in, screens out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "png/pngFile.h"
#include "screenplayRunner.h"

namespace {

namespace fs = std::filesystem;

// Runs the built screenplay program as a child process on a script file and judges it by its exit
// code, its error output and the files it wrote. Expected screens come from a Harness taken
// through the same steps inside the test, so the tool and the harness are held to one behaviour.
// The fixture gives each test its own folder for the script, the error output and the results, and
// a test calls run before it reads any file back.
struct ToolRun {
  // Stays -1 when the shell did not exit normally, so such a run matches neither 0 (accepted) nor
  // 1 (refused).
  int exitCode = -1;
  std::string errors;
};

class ScreenplayTool : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // One folder per process: the same test of another build or work tree may run beside it.
    folder = fs::path(::testing::TempDir()) /
             (std::string("screenplay-") + info->name() + "-" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left by a killed run could bear the same name. Its old
    // files would upset the tests that expect a file to be absent.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string path(const std::string& name) const { return (folder / name).string(); }

  // Runs the tool on `script`, for at most a minute: a run that would never end fails with exit
  // code 124 instead of holding the test run up.
  ToolRun run(const std::string& script) const {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the tool opens it.
    std::ofstream(path("script.play")) << script;
    const std::string command = "timeout 60 \"" + std::string(BUILD_DIR) + "/screenplay\" \"" + path("script.play") +
                                "\" 2> \"" + path("errors.txt") + "\"";
    const int status = std::system(command.c_str());
    ToolRun result;
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    std::ostringstream errors;
    // Inserting an empty file sets the failbit of `errors`, but str() still returns the empty
    // string, so a silent run gives empty text.
    errors << std::ifstream(path("errors.txt")).rdbuf();
    result.errors = errors.str();
    return result;
  }

  // A missing file gives an empty vector, not an error, so callers assert the size before they
  // index into it.
  std::vector<std::string> lines(const std::string& name) const {
    std::ifstream in(path(name));
    std::vector<std::string> result;
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
  }

  fs::path folder;
};

TEST_F(ScreenplayTool, WritesTheScreenAndTheTextGridOfTheRunningProgram) {
  const ToolRun tool = run("run until pause\npng " + path("screen.png") + "\ntext " + path("screen.txt") + "\n");
  ASSERT_EQ(tool.exitCode, 0) << tool.errors;

  auto harness = std::make_unique<Harness>();
  // Matches the script's "run until pause": both sides stop at the first pause before the screens
  // are compared.
  harness->settle();
  const Framebuffer& expected = harness->program.display.framebuffer();
  const auto written = png::readIndexedPng(path("screen.png"));
  ASSERT_TRUE(written);
  EXPECT_TRUE(*written == png::fromPixels(expected.data(), screenWidthPx, screenHeightPx));
  const auto grid = lines("screen.txt");
  ASSERT_EQ(grid.size(), 25u);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(grid[static_cast<std::size_t>(row - 1)], harness->row(row)) << "row " << row;
}

// The script mixes upper and lower case, and answers once with "type 9" and once with single keys
// and Enter. The harness uses answer() for both, so the two ways of typing must lead to the same
// screen.
TEST_F(ScreenplayTool, KeysTypedLinesAndPausesDriveItAsAPlayerWould) {
  const ToolRun tool = run(
      "# a weighing refused and asked again\n"
      "random 0.5\n"
      "run until pause\n"
      "key f1\n"
      "run 1\n"
      "KEY F2\n"
      "run until input\n"
      "type 9\n"
      "run until input\n"
      "key 2\n"
      "key enter\n"
      "run until input\n"
      "text " + path("screen.txt") + "\n");
  ASSERT_EQ(tool.exitCode, 0) << tool.errors;

  auto harness = std::make_unique<Harness>();
  // Set before the first settle, as the script gives "random 0.5" before its first run; otherwise
  // the two programs could draw different numbers.
  harness->program.display.scriptRandom({0.5f});
  harness->settle();
  harness->pressF(1);
  harness->runPauses(1);
  harness->pressF(2);
  harness->runUntilInput();
  harness->answer("9");
  harness->answer("2");
  // Two equal screens would prove little if both runs had stopped at an earlier prompt. This shows
  // that 9 was refused and 2 accepted.
  ASSERT_EQ(harness->program.state.ballsPerSide, 2) << "the harness run reached the letters";
  const auto grid = lines("screen.txt");
  ASSERT_EQ(grid.size(), 25u);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(grid[static_cast<std::size_t>(row - 1)], harness->row(row)) << "row " << row;
}

// Each bad line stands second, after a valid "text" line. If that first line leaves no file, the
// whole script was checked before any of it ran.
TEST_F(ScreenplayTool, RefusesALineItDoesNotKnowAndRunsNothing) {
  const char* badLines[] = {"jump",   "key F13",     "key ctrl",   "run forever", "run -3", "run",
                            "random", "random 1.5",  "random x",   "png",         "text",   "screenshot",
                            "quit now"};
  for (const char* bad : badLines) {
    SCOPED_TRACE(bad);
    // The folder is shared by all rounds of the loop, so a file written in one round would make
    // the later ones fail too.
    fs::remove(path("first.txt"));
    const ToolRun tool = run("text " + path("first.txt") + "\n" + bad + "\n");
    EXPECT_EQ(tool.exitCode, 1);
    EXPECT_NE(tool.errors.find("script.play:2:"), std::string::npos) << tool.errors;
    EXPECT_FALSE(fs::exists(path("first.txt"))) << "the line before the bad one ran";
  }
}

// The rocking scale pauses for ever: "run until input" gives up after its bound, says so, and the
// script goes on from the scale as it is then.
TEST_F(ScreenplayTool, RunUntilInputStopsWithANoteWhereTheProgramNeverWaitsForInput) {
  const ToolRun tool = run("run until pause\nkey F1\nrun until input\ntext " + path("after.txt") + "\n");
  // Giving up is a note, not a failure: the exit code stays 0.
  ASSERT_EQ(tool.exitCode, 0) << tool.errors;
  EXPECT_NE(tool.errors.find("screenplay: note: the program still paused after " + std::to_string(maxPausesUntilInput) +
                             " pauses"),
            std::string::npos)
      << tool.errors;
  const auto grid = lines("after.txt");
  ASSERT_EQ(grid.size(), 25u) << "the line after it ran";
}

// The line after "quit" is valid, so the absent file shows that the script ended there and was not
// refused; the exit code 0 confirms it.
TEST_F(ScreenplayTool, QuitEndsTheScriptThere) {
  const ToolRun tool = run("run until pause\nquit\ntext " + path("after.txt") + "\n");
  EXPECT_EQ(tool.exitCode, 0) << tool.errors;
  EXPECT_FALSE(fs::exists(path("after.txt")));
}

}  // namespace
