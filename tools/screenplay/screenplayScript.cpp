/*
 * Reads a script into commands in two layers: parseScript splits the text into lines and numbers
 * them, and parseScriptLine turns one line into a command, an error or neither. A line is split at
 * its first space into a command word, matched in any case, and the rest, which keeps its case
 * because it may be a path or text to type. Errors travel back as strings in ParsedLine, and an
 * empty string means success. Nothing is run here.
 */
#include "screenplayScript.h"

#include <cctype>
#include <charconv>
#include <sstream>

namespace {

// Dropping '\r' as well lets scripts with Windows line endings parse the same, since getline cuts
// at '\n' alone.
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

std::string lowered(std::string s) {
  // std::tolower is undefined for negative values other than EOF, which a plain char may hold,
  // hence the cast to unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::optional<int> wholeNumber(const std::string& s) {
  int value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole string must be used up: "12" gives 12, while "12x", "-1", an empty string and a
  // number too large for int give nothing.
  if (error != std::errc{} || end != s.data() + s.size() || value < 0) return std::nullopt;
  return value;
}

ScriptCommand commandOf(ScriptCommand::Kind kind) {
  ScriptCommand command;
  command.kind = kind;
  return command;
}

ParsedLine failure(std::string message) { return ParsedLine{std::nullopt, std::move(message)}; }
ParsedLine success(ScriptCommand command) { return ParsedLine{std::move(command), ""}; }

ParsedLine parseRandom(const std::string& rest) {
  ScriptCommand command = commandOf(ScriptCommand::Kind::Random);
  std::istringstream words(rest);
  std::string word;
  while (words >> word) {
    std::size_t used = 0;
    float value = 0;
    try {
      value = std::stof(word, &used);
    } catch (...) {
      // A word read from the stream is not empty, so a count of 0 always fails the length check
      // below. That turns an exception from stof into the ordinary error message.
      used = 0;
    }
    // For "0.5x" stof stops after 3 of 4 characters, so the word is refused although it starts
    // with a number.
    if (used != word.size() || value < 0 || value >= 1) return failure("random takes values from 0 up to 1, not '" + word + "'");
    command.randoms.push_back(value);
  }
  if (command.randoms.empty()) return failure("random needs at least one value");
  return success(std::move(command));
}

ParsedLine parseRun(const std::string& rest) {
  const std::string how = lowered(rest);
  if (how == "until input") return success(commandOf(ScriptCommand::Kind::RunUntilInput));
  if (how == "until pause") return success(commandOf(ScriptCommand::Kind::RunUntilPause));
  if (const auto pauses = wholeNumber(rest)) {
    ScriptCommand command = commandOf(ScriptCommand::Kind::RunPauses);
    command.pauses = *pauses;
    return success(command);
  }
  return failure("run takes 'until input', 'until pause' or a number of pauses, not '" + rest + "'");
}

// The command words that write a file.
std::optional<ScriptCommand::Kind> outputKind(const std::string& word) {
  if (word == "png") return ScriptCommand::Kind::Png;
  if (word == "screenshot") return ScriptCommand::Kind::Screenshot;
  if (word == "text") return ScriptCommand::Kind::Text;
  return std::nullopt;
}

}  // namespace

bool writesFile(const ScriptCommand& command) {
  using Kind = ScriptCommand::Kind;
  return command.kind == Kind::Png || command.kind == Kind::Screenshot || command.kind == Kind::Text;
}

std::optional<KeyPress> keyFromName(const std::string& name) {
  // Comes before lowering the name, so "A" stays a capital, and "f" alone is the letter and not
  // the start of a function key.
  if (name.size() == 1 && std::isprint(static_cast<unsigned char>(name[0]))) return KeyPress::typed(name[0]);
  const std::string key = lowered(name);
  if (key.size() >= 2 && key[0] == 'f') {
    const auto n = wholeNumber(key.substr(1));
    // "F12" gives function key 12, while "f13" and "foo" give nothing. No key name below starts
    // with f, so returning early misses none.
    if (n && *n >= 1 && *n <= 12) return KeyPress::functionKey(*n);
    return std::nullopt;
  }
  if (key == "enter") return KeyPress::typed('\r');
  if (key == "backspace") return KeyPress::typed('\b');
  if (key == "space") return KeyPress::typed(' ');
  if (key == "escape") return KeyPress::typed('\x1b');
  if (key == "tab") return KeyPress::typed('\t');
  if (key == "up") return KeyPress::scan(ScanCode::up);
  if (key == "down") return KeyPress::scan(ScanCode::down);
  if (key == "left") return KeyPress::scan(ScanCode::left);
  if (key == "right") return KeyPress::scan(ScanCode::right);
  return std::nullopt;
}

ParsedLine parseScriptLine(const std::string& line) {
  const std::string content = trimmed(line);
  // An empty ParsedLine has neither command nor error, which parseScript takes as a line to skip.
  if (content.empty() || content[0] == '#') return ParsedLine{};
  const auto space = content.find(' ');
  const std::string word = lowered(content.substr(0, space));
  // Trimming means a space cannot be given as itself after "key"; the name "space" stands for it.
  const std::string rest = space == std::string::npos ? "" : trimmed(content.substr(space + 1));

  if (word == "key") {
    const auto key = keyFromName(rest);
    if (!key) return failure("unknown key '" + rest + "'");
    ScriptCommand command = commandOf(ScriptCommand::Kind::Key);
    command.key = *key;
    return success(command);
  }
  if (word == "type") {
    ScriptCommand command = commandOf(ScriptCommand::Kind::Type);
    command.text = rest;
    return success(std::move(command));
  }
  if (word == "run") return parseRun(rest);
  if (const auto output = outputKind(word)) {
    if (rest.empty()) return failure(word + " needs a file name");
    ScriptCommand command = commandOf(*output);
    command.text = rest;
    return success(std::move(command));
  }
  if (word == "random") return parseRandom(rest);
  // With anything after it, quit falls through to the unknown command error.
  if (word == "quit" && rest.empty()) return success(commandOf(ScriptCommand::Kind::Quit));
  return failure("unknown command '" + content + "'");
}

ParsedScript parseScript(const std::string& text) {
  ParsedScript script;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Blank and comment lines count too, so the number in an error matches the line in the script.
    ++number;
    ParsedLine parsed = parseScriptLine(line);
    if (!parsed.error.empty()) {
      script.commands.clear();
      script.error = std::to_string(number) + ": " + parsed.error;
      return script;
    }
    if (parsed.command) script.commands.push_back(std::move(*parsed.command));
  }
  return script;
}
