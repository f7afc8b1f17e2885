#include "sourceRules.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace {

bool holds(std::string_view folder, std::string_view path) {
  return path == folder || (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/');
}

// The code of one line: its `//` comment dropped and every string or character literal emptied.
std::string codeOf(const std::string& line) {
  std::string code;
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote) {
      if (c == '\\') {
        ++i;  // the escaped character
      } else if (c == quote) {
        quote = 0;
        code += c;
      }
      continue;
    }
    if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
    if (c == '"' || c == '\'') quote = c;
    code += c;
  }
  return code;
}

std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool isCoroutineCode(const std::vector<std::string>& lines) {
  static const std::regex coAwait{R"(\bco_await\b)"};
  return std::any_of(lines.begin(), lines.end(),
                     [](const std::string& line) { return std::regex_search(codeOf(line), coAwait); });
}

}  // namespace

const std::vector<Layer>& sourceLayers() {
  static const std::vector<Layer> layers{
      {"display", {"src/screen/display"}, {}},
      // The share code of a stored game: the standard library and the game's sizes only.
      {"share code", {"src/review/share"}, {"logic"}},
      {"engine", {"src/engine"}, {"display"}},
      {"state", {"src/game/state"}, {"display", "share code", "logic"}},
      // The pure rules: they include nothing of the game or the engine, and of the display only
      // its named colours (the help page's pieces carry theirs).
      {"logic", {"src/game/rules", "src/review/method"}, {"display"}},
      {"routines", {"src/shell", "src/screen", "src/game", "src/review"}, {"display", "engine", "state", "logic"}},
      // Opening a shared game: drives the program by keys from outside the routines.
      {"opening", {"src/review/opening"}, {"display", "engine", "state", "logic", "routines", "share code"}},
      // What a screen reader is told, read from the screen's text and the record.
      {"narration", {"src/narration"}, {"display", "state", "share code", "logic"}},
      {"headless backend", {"src/platform/headless"}, {"display"}},
      // The loop of the platforms that block: the window and the headless backend.
      {"blocking loop", {"src/platform/loop"}, {"display", "engine"}},
      // What the window and the page both do with a frame, without SDL.
      {"frame", {"src/platform/frame"}, {"display"}},
      {"window backend", {"src/platform/sdl"}, {"display", "frame"}},
      // The browser's backend is also its entry, as main.cpp is the window's.
      {"browser backend", {"src/platform/web"},
       {"display", "engine", "state", "logic", "routines", "share code", "opening", "frame", "narration"}},
      // What the command line asks for, read before anything of the game starts.
      {"command line", {"src/commandLine"}, {}},
      {"entry", {"src/main.cpp"},
       {"display", "engine", "state", "logic", "routines", "opening", "window backend", "command line", "narration",
        "blocking loop"}},
      {"png files", {"tools/png"}, {"display"}},
      {"golden images", {"tests/support/goldenImage.h", "tests/support/goldenImage.cpp"}, {"display", "png files"}},
      {"display tests", {"tests/display"}, {"display", "png files", "golden images"}},
      {"engine tests", {"tests/engine"}, {"display", "engine", "headless backend", "blocking loop"}},
      {"state tests", {"tests/state"}, {"display", "state"}},
      {"command line tests", {"tests/commandLine"}, {"command line"}},
      {"logic tests", {"tests/logic"}, {"logic", "display"}},
      {"share code tests", {"tests/share"}, {"share code", "logic"}},
  };
  return layers;
}

const std::vector<LayerPart>& layerParts() {
  static const std::vector<LayerPart> parts{
      // Keys, lines and traps, apart from the screen they are shown on.
      {"keyboard", "src/screen/display/keyboard", {"src/screen/display/opaqueFunction.h"}},
  };
  return parts;
}

const LayerPart* partOf(std::string_view path) {
  for (const LayerPart& part : layerParts()) {
    if (holds(part.folder, path)) return &part;
  }
  return nullptr;
}

const Layer* layerOf(std::string_view path) {
  const Layer* best = nullptr;
  std::size_t bestLength = 0;
  for (const Layer& layer : sourceLayers()) {
    for (std::string_view folder : layer.folders) {
      if (holds(folder, path) && folder.size() > bestLength) {
        best = &layer;
        bestLength = folder.size();
      }
    }
  }
  return best;
}

bool mayInclude(std::string_view from, std::string_view header) {
  const Layer* includer = layerOf(from);
  const Layer* included = layerOf(header);
  if (!includer) return true;
  if (!included) return false;
  if (const LayerPart* part = partOf(from); part && includer == included && partOf(header) != part) {
    return std::find(part->mayUse.begin(), part->mayUse.end(), header) != part->mayUse.end();
  }
  if (includer == included) return true;
  return std::find(includer->uses.begin(), includer->uses.end(), included->name) != includer->uses.end();
}

std::vector<std::string> quotedIncludes(std::string_view text) {
  static const std::regex include{R"re(^\s*#\s*include\s*"([^"]+)")re"};
  std::vector<std::string> found;
  for (const std::string& line : linesOf(text)) {
    std::smatch match;
    if (std::regex_search(line, match, include)) found.push_back(match[1]);
  }
  return found;
}

std::string resolveInclude(const std::filesystem::path& root, std::string_view from, std::string_view include) {
  const std::filesystem::path beside = std::filesystem::path(from).parent_path();
  for (const std::filesystem::path& base : {beside, std::filesystem::path("src"), std::filesystem::path("tools"),
                                            std::filesystem::path("tests/support")}) {
    const std::filesystem::path candidate = (base / include).lexically_normal();
    if (std::filesystem::is_regular_file(root / candidate)) return candidate.generic_string();
  }
  return {};
}

std::vector<int> referencesIntoContainers(std::string_view text) {
  // for (const Row& row : rows), for (auto& [a, b] : pairs)
  static const std::regex referenceLoop{R"(\bfor\s*\([^;:()]*&\s*(\w+|\[[^\]]*\])\s*:)"};
  // const Row& row = rows[k]; auto& last = list.back();
  static const std::regex elementReference{R"(&\s*\w+\s*=\s*[\w.:>()\-]*(\[|\.at\(|\.front\(\)|\.back\(\)))"};
  const std::vector<std::string> lines = linesOf(text);
  std::vector<int> found;
  if (!isCoroutineCode(lines)) return found;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string code = codeOf(lines[i]);
    if (std::regex_search(code, referenceLoop) || std::regex_search(code, elementReference)) {
      found.push_back(static_cast<int>(i + 1));
    }
  }
  return found;
}

std::vector<int> stateKeptOutsideSteps(std::string_view text) {
  // const float last = ..., std::string letter{...}, const Row& row = ... (not GameState& state)
  static const std::regex declaration{R"(^\s*(?!(co_)?return\b)(const\s+)?[\w:<>,]+\s*&?\s+(\w+)\s*(=|\{)(.*)$)"};
  // row = ..., count += ... (a local: a field's name has a dot or an index before its =)
  static const std::regex assignment{R"(^\s*()()(\w+)\s*([-+*/]?=)(?!=)(.*)$)"};
  static const std::regex readsState{R"(\bstate\b)"};
  static const std::regex lambda{R"(\[[&=]|\[this\b)"};
  static const std::regex stepOrLambda{R"(\bco_await\b|\[[&=]|\[this\b)"};
  const std::vector<std::string> lines = linesOf(text);
  std::vector<int> found;
  if (!isCoroutineCode(lines)) return found;
  int lambdaDepth = 0;  // braces open in a lambda body that goes on over the next lines
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string code = codeOf(lines[i]);
    const int depthBefore = lambdaDepth;
    std::smatch opening;
    if (lambdaDepth > 0 || std::regex_search(code, opening, lambda)) {
      const std::size_t from = lambdaDepth > 0 ? 0 : static_cast<std::size_t>(opening.position(0));
      for (std::size_t k = from; k < code.size(); ++k) lambdaDepth += code[k] == '{' ? 1 : code[k] == '}' ? -1 : 0;
      if (lambdaDepth < 0) lambdaDepth = 0;
    }
    if (depthBefore > 0) continue;  // a line of a step's lambda: it runs in the step
    std::smatch match;
    if (!std::regex_search(code, match, declaration) && !std::regex_search(code, match, assignment)) continue;
    if (match[3] == "state") continue;
    std::string value = match[5];
    if (value.find_first_not_of(" \t") == std::string::npos && i + 1 < lines.size()) value = codeOf(lines[i + 1]);
    if (std::regex_search(value, readsState) && !std::regex_search(value, stepOrLambda)) {
      found.push_back(static_cast<int>(i + 1));
    }
  }
  return found;
}
