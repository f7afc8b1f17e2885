// The committed files that screenplay scripts make (the screenshots in docs/screenshots, the
// golden screens and text grid of tests/data) are what their scripts make now. Every script under
// those folders that writes a file is run here, its files written under <build>/artefacts/, and
// each is compared with the file of the same name beside the script: palette PNGs by their
// colour indices, screenshots by their pixels, text grids byte for byte. scripts/regenerate
// writes them all again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "png/argbPng.h"
#include "png/pngFile.h"
#include "screenplayRunner.h"
#include "screenplayScript.h"

namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

ParsedScript scriptAt(const fs::path& path) { return parseScript(contentsOf(path)); }

bool writesAFile(const ParsedScript& script) {
  return std::any_of(script.commands.begin(), script.commands.end(), writesFile);
}

// The scripts that make committed files, relative to the repository ("docs/screenshots/startUp.play").
std::vector<std::string> scriptsThatWriteFiles() {
  std::vector<std::string> found;
  for (const char* folder : {"docs/screenshots", "tests/data"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".play" || !writesAFile(scriptAt(entry.path()))) continue;
      found.push_back(fs::relative(entry.path(), SOURCE_DIR).generic_string());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

const std::vector<std::uint8_t>& pixelsOf(const png::IndexedImage& image) { return image.indices; }
const std::vector<std::uint32_t>& pixelsOf(const png::ArgbImage& image) { return image.pixels; }

// How the file made differs from the committed one; empty when they are the same.
template <class Image>
std::string pixelDifference(const std::optional<Image>& committed, const std::optional<Image>& made) {
  if (!committed) return "the committed file is not a PNG that can be read";
  if (!made) return "nothing readable was made";
  if (committed->widthPx != made->widthPx || committed->heightPx != made->heightPx) {
    return "the committed picture is " + std::to_string(committed->widthPx) + "x" +
           std::to_string(committed->heightPx) + ", the one made " + std::to_string(made->widthPx) + "x" +
           std::to_string(made->heightPx);
  }
  const auto& before = pixelsOf(*committed);
  const auto& after = pixelsOf(*made);
  std::size_t differing = 0;
  for (std::size_t i = 0; i < before.size(); ++i) differing += before[i] != after[i];
  if (differing == 0) return {};
  return std::to_string(differing) + " pixels differ";
}

std::string difference(ScriptCommand::Kind kind, const fs::path& committed, const fs::path& made) {
  if (!fs::exists(committed)) return "it is not committed";
  switch (kind) {
    case ScriptCommand::Kind::Png:
      return pixelDifference(png::readIndexedPng(committed.string()), png::readIndexedPng(made.string()));
    case ScriptCommand::Kind::Screenshot:
      return pixelDifference(png::readArgbPng(committed.string()), png::readArgbPng(made.string()));
    default:
      return contentsOf(committed) == contentsOf(made) ? "" : "the text differs";
  }
}

class ScreenplayScript : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreenplayScript, MakesTheFilesCommittedBesideIt) {
  const fs::path script = fs::path(SOURCE_DIR) / GetParam();
  ParsedScript parsed = scriptAt(script);
  ASSERT_EQ(parsed.error, "") << script;
  const fs::path made = fs::path(BUILD_DIR) / "artefacts" / fs::path(GetParam()).parent_path();
  fs::create_directories(made);
  std::vector<ScriptCommand> outputs;
  for (ScriptCommand& command : parsed.commands) {
    if (!writesFile(command)) continue;
    outputs.push_back(command);
    command.text = (made / command.text).string();
  }
  auto runner = std::make_unique<ScreenplayRunner>();
  std::ostringstream log;
  ASSERT_TRUE(runner->run(parsed.commands, log)) << log.str();
  for (const ScriptCommand& output : outputs) {
    const fs::path committed = script.parent_path() / output.text;
    const std::string problem = difference(output.kind, committed, made / output.text);
    EXPECT_EQ(problem, "") << fs::relative(committed, SOURCE_DIR).generic_string() << " is not what "
                           << GetParam() << " makes now, which is in " << (made / output.text).string()
                           << "; scripts/regenerate writes it again (look at it before committing)";
  }
}

INSTANTIATE_TEST_SUITE_P(Artefacts, ScreenplayScript, ::testing::ValuesIn(scriptsThatWriteFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = fs::path(info.param).replace_extension().generic_string();
                           std::replace(name.begin(), name.end(), '/', '_');
                           return name;
                         });

}  // namespace
