#pragma once
// What the command line asks of the game, decided before anything else starts: to play, with the
// options given; to print an answer and exit 0 (-h or --help, -v or --version); or to refuse an
// argument it does not know with one line that names it, the usage line, and exit 2. Arguments
// are read in order, and the first that answers or is refused decides, as with getopt: in
// "--version --help" the version is printed, in "extra --version" "extra" is refused. An option's
// value is the next argument whatever it is, or follows "=" in the same one ("--open=CODE");
// --open is refused when given again.
// Pure: it writes nothing and opens nothing.

#include <optional>
#include <span>
#include <string>
#include <string_view>

// How the game plays, from the options that change it.
struct PlayOptions {
  bool narrate = false;                 // --narrate: the screen reader's sentences on stdout
  bool speak = false;                   // --speak: the same sentences spoken (speech-dispatcher)
  std::optional<std::string> openCode;  // --open CODE: the shared game opened at the start
};

// What to do.
struct CommandLineOutcome {
  enum class Kind { Play, Answer, Refuse };
  Kind kind = Kind::Play;
  PlayOptions options;  // with Kind::Play
  std::string message;  // Answer: printed on stdout; Refuse: printed on stderr. Ends in a newline.
  int exitCode = 0;     // the program's exit code for Answer (0) and Refuse (2)
};

// The usage line, as the help starts with it and a refusal ends with it.
inline constexpr std::string_view usageLine =
    "Usage: twelveballs [--narrate] [--speak] [--open CODE] [-h | --help] [-v | --version]";

// What the arguments after the program's name ask for.
CommandLineOutcome readCommandLine(std::span<const std::string_view> arguments);
