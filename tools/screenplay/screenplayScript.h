#pragma once
// The script language of the screenplay tool: one command a line, read into a list of commands
// before anything runs, so a script with a line the tool does not know runs nothing at all.

#include <optional>
#include <string>
#include <vector>

#include "display/display.h"

struct ScriptCommand {
  enum class Kind { Key, Type, RunUntilInput, RunUntilPause, RunPauses, Png, Screenshot, Text, Random, Quit };
  Kind kind = Kind::Quit;
  KeyPress key{};              // Key
  std::string text;            // Type: the text; Png, Screenshot, Text: the output path
  int pauses = 0;              // RunPauses
  std::vector<float> randoms;  // Random
};

// Whether the command writes a file (png, screenshot, text), whose path is its `text`.
bool writesFile(const ScriptCommand& command);

// The key a name stands for: "F1".."F12", "enter", "backspace", "space", "escape", "tab", "up",
// "down", "left", "right" (any case), or a single printable character. None for anything else.
std::optional<KeyPress> keyFromName(const std::string& name);

// One line of a script. Blank lines and lines starting with '#' give no command (and no error).
struct ParsedLine {
  std::optional<ScriptCommand> command;
  std::string error;  // empty unless the line is not a command the tool knows
};
ParsedLine parseScriptLine(const std::string& line);

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::string error;  // "LINE: message" for the first bad line; empty when all lines are good
};
ParsedScript parseScript(const std::string& text);
