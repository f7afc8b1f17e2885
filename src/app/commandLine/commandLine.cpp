#include "app/commandLine/commandLine.h"

#include <cstdio>

namespace {

constexpr std::string_view helpBody =
    "Twelve Balls: one of twelve pool balls is heavier or lighter than the others; find it\n"
    "with a balance scale. Keys: F1 START, F2 WEIGH, F3 REVIEW, F5 HELP, F8 SOLVE, F9 NEW,\n"
    "F10 QUIT; Alt+Enter switches full screen. See man 6 twelveballs.\n"
    "  --narrate      also write each prompt, outcome and verdict as a sentence on standard\n"
    "                 output, for a screen reader\n"
    "  --speak        speak them through speech-dispatcher (also done by itself when the\n"
    "                 desktop says a screen reader runs)\n"
    "  --open CODE    start with the shared game whose code is CODE\n"
    "  -h, --help     print this help and exit\n"
    "  -v, --version  print the version and exit\n";

constexpr int refusedExitCode = 2;  // a usage error, as command-line programs have it

// The argument as it can stand inside one line: control characters written as \xNN.
std::string shown(std::string_view argument) {
  std::string text;
  for (const char c : argument) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      text += escaped;
    } else {
      text += c;
    }
  }
  return text;
}

CommandLineOutcome answer(std::string message) {
  return CommandLineOutcome{CommandLineOutcome::Kind::Answer, {}, std::move(message), 0};
}

// The line "twelveballs: BEFORE 'ARGUMENT'AFTER", then the usage line. Built by appending: GCC 12
// takes chains of + on strings for overlapping copies (-Wrestrict) at -O3.
CommandLineOutcome refuse(std::string_view before, std::string_view argument, std::string_view after = "") {
  std::string message = "twelveballs: ";
  message.append(before).append("'").append(shown(argument)).append("'").append(after).append("\n");
  message.append(usageLine).append("\n");
  return CommandLineOutcome{CommandLineOutcome::Kind::Refuse, {}, std::move(message), refusedExitCode};
}

}  // namespace

CommandLineOutcome readCommandLine(std::span<const std::string_view> arguments) {
  PlayOptions options;
  bool optionsEnded = false;  // after "--" every argument is an operand, and the game takes none
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (optionsEnded || !argument.starts_with('-') || argument == "-") {
      return refuse("unexpected argument ", argument);
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string_view::npos;
    const std::string_view name = argument.substr(0, equals);
    const bool valueAttached = equals != std::string_view::npos;
    if (name == "--open") {
      std::string_view code;
      if (valueAttached) {
        code = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        code = arguments[++i];
      }
      if (code.empty()) return refuse("option ", "--open", " needs a CODE");
      // One game opens: a second code would silently take the place of the first.
      if (options.openCode) return refuse("option ", "--open", " is given more than once: one shared game opens at a time");
      options.openCode = std::string(code);
      continue;
    }
    const bool flag = name == "-h" || name == "--help" || name == "-v" || name == "--version" || name == "--narrate" ||
                      name == "--speak";
    if (!flag) return refuse("unknown option ", argument);
    if (valueAttached) return refuse("option ", name, " takes no value");
    if (name == "-h" || name == "--help") return answer(std::string(usageLine).append("\n").append(helpBody));
    if (name == "-v" || name == "--version") return answer("twelveballs " TWELVEBALLS_VERSION "\n");
    (name == "--speak" ? options.speak : options.narrate) = true;
  }
  return CommandLineOutcome{CommandLineOutcome::Kind::Play, options, "", 0};
}
