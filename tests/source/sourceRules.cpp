/*
 * Judges C++ source as plain text, using a small table of layers and regular expressions. For
 * includes, a path is matched to the layer with the longest path that holds it, and an include
 * passes within one layer or along the links that can be followed from it. For coroutine code,
 * lines first lose their comments and the contents of their literals, and a text with no co_await
 * left gives no findings. The build's own table is loaded once and shared by the overloads that
 * take no table.
 */
#include "sourceRules.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

// The character after the prefix must be '/', so "src/app" holds "src/app/main.cpp" but not
// "src/apple.cpp", where that character is 'l'. The size test comes first and keeps the index in
// range.
bool holds(std::string_view folder, std::string_view path) {
  return path == folder || (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/');
}

// The code of one line: its `//` comment dropped and every string or character literal emptied.
std::string codeOf(const std::string& line) {
  std::string code;
  // The quote that opened the current literal, or 0 in code. It starts at 0 for each line, so a
  // literal is not carried over to the next one.
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quote) {
      // Skipping the character after a backslash keeps an escaped quote from ending the literal
      // early.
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

// Blank lines are kept, so index i is always line i + 1 of the text.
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

std::vector<Layer> readLayerTable(std::string_view text) {
  const auto words = [](const std::string& list) {
    std::vector<std::string> found;
    std::istringstream in(list);
    for (std::string word; in >> word;) found.push_back(word);
    return found;
  };
  std::vector<Layer> layers;
  for (const std::string& line : linesOf(text)) {
    const std::size_t first = line.find('\t');
    // Without a first tab the second search is skipped, because npos + 1 would wrap to 0 and
    // search from the start.
    const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    if (second == std::string::npos) continue;
    // For "low", tab, "src/low", tab, the tabs stand at 3 and 11, so the paths are the 11 - 3 - 1
    // = 7 characters from 4, and the links come out empty.
    layers.push_back({line.substr(0, first), words(line.substr(first + 1, second - first - 1)),
                      words(line.substr(second + 1))});
  }
  return layers;
}

const std::vector<Layer>& sourceLayers() {
  // Built on the first call and kept until the program ends, so pointers into it from layerOf stay
  // valid. A file that cannot be opened gives an empty table.
  static const std::vector<Layer> layers = [] {
    std::ifstream in(SOURCE_LAYERS);
    std::ostringstream text;
    text << in.rdbuf();
    return readLayerTable(text.str());
  }();
  return layers;
}

const Layer* layerOf(const std::vector<Layer>& layers, std::string_view path) {
  const Layer* best = nullptr;
  std::size_t bestLength = 0;
  for (const Layer& layer : layers) {
    for (std::string_view folder : layer.paths) {
      // The strict comparison leaves the earlier layer in place when two paths are equally long.
      // The result points into `layers` and must not outlive it.
      if (holds(folder, path) && folder.size() > bestLength) {
        best = &layer;
        bestLength = folder.size();
      }
    }
  }
  return best;
}

const Layer* layerOf(std::string_view path) { return layerOf(sourceLayers(), path); }

namespace {

// Whether `below` is among the layers that `layer` links, itself or through them.
bool links(const std::vector<Layer>& layers, const Layer& layer, const Layer& below) {
  // The starting layer is not marked as seen, so a chain of links that leads back to it is still
  // noticed; layersInACycle depends on this.
  std::vector<const Layer*> toVisit{&layer};
  std::vector<const Layer*> seen;
  while (!toVisit.empty()) {
    const Layer* next = toVisit.back();
    toVisit.pop_back();
    for (const std::string& name : next->links) {
      const auto linked = std::find_if(layers.begin(), layers.end(), [&](const Layer& l) { return l.name == name; });
      // Names that are no layer are passed over, and the seen list makes the walk end even when
      // links form a circle.
      if (linked == layers.end() || std::find(seen.begin(), seen.end(), &*linked) != seen.end()) continue;
      // Compared by address: `below` must be an element of `layers`, not a copy.
      if (&*linked == &below) return true;
      seen.push_back(&*linked);
      toVisit.push_back(&*linked);
    }
  }
  return false;
}

}  // namespace

bool mayInclude(const std::vector<Layer>& layers, std::string_view from, std::string_view header) {
  const Layer* includer = layerOf(layers, from);
  const Layer* included = layerOf(layers, header);
  // This test comes before the one on the header, so a file in no layer may include a header in no
  // layer.
  if (!includer) return true;
  if (!included) return false;
  return includer == included || links(layers, *includer, *included);
}

bool mayInclude(std::string_view from, std::string_view header) { return mayInclude(sourceLayers(), from, header); }

std::vector<std::string> layersInACycle(const std::vector<Layer>& layers) {
  std::vector<std::string> found;
  for (const Layer& layer : layers) {
    if (links(layers, layer, layer)) found.push_back(layer.name);
  }
  return found;
}

std::vector<std::string> quotedIncludes(std::string_view text) {
  static const std::regex include{R"re(^\s*#\s*include\s*"([^"]+)")re"};
  std::vector<std::string> found;
  // The raw line is searched, since codeOf would empty the quoted path.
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
    // Folding ".." matters because layers are matched on the text of the path: "src/a/../b/x.h"
    // would otherwise count as held by "src/a".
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
  // Both patterns above put the name in group 3 and the value in group 5; the empty groups in the
  // second keep that numbering.
  static const std::regex readsState{R"(\bstate\b)"};
  static const std::regex lambda{R"(\[[&=]|\[this\b)"};
  static const std::regex stepOrLambda{R"(\bco_await\b|\[[&=]|\[this\b)"};
  const std::vector<std::string> lines = linesOf(text);
  std::vector<int> found;
  if (!isCoroutineCode(lines)) return found;
  int lambdaDepth = 0;  // braces open in a lambda body that goes on over the next lines
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string code = codeOf(lines[i]);
    // Taken before the braces are counted, so the line that opens a lambda is still checked and
    // the line that closes it is not.
    const int depthBefore = lambdaDepth;
    std::smatch opening;
    if (lambdaDepth > 0 || std::regex_search(code, opening, lambda)) {
      const std::size_t from = lambdaDepth > 0 ? 0 : static_cast<std::size_t>(opening.position(0));
      for (std::size_t k = from; k < code.size(); ++k) lambdaDepth += code[k] == '{' ? 1 : code[k] == '}' ? -1 : 0;
      // Braces after the lambda on its line may close an outer block, which would take the count
      // below 0 and spoil it for the next lambda.
      if (lambdaDepth < 0) lambdaDepth = 0;
    }
    if (depthBefore > 0) continue;  // a line of a step's lambda: it runs in the step
    std::smatch match;
    if (!std::regex_search(code, match, declaration) && !std::regex_search(code, match, assignment)) continue;
    if (match[3] == "state") continue;
    std::string value = match[5];
    // A value left blank after its = is read from the next line, but the finding keeps the number
    // of the declaration's line.
    if (value.find_first_not_of(" \t") == std::string::npos && i + 1 < lines.size()) value = codeOf(lines[i + 1]);
    if (std::regex_search(value, readsState) && !std::regex_search(value, stepOrLambda)) {
      found.push_back(static_cast<int>(i + 1));
    }
  }
  return found;
}
