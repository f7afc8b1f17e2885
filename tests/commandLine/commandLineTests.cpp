// What the command line asks for: the options that play, the answers that end at once, and the
// refusals, each one line naming the argument followed by the usage line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commandLine/commandLine.h"

namespace {

using Kind = CommandLineOutcome::Kind;

CommandLineOutcome read(const std::vector<std::string_view>& arguments) { return readCommandLine(arguments); }

std::string joined(const std::vector<std::string_view>& arguments) {
  std::string text;
  for (const std::string_view argument : arguments) text += " [" + std::string(argument) + "]";
  return text;
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(CommandLine, OptionsThatPlay) {
  struct Case {
    std::vector<std::string_view> arguments;
    bool narrate;
    bool speak;
    std::optional<std::string> openCode;
  };
  const Case cases[] = {
      {{}, false, false, std::nullopt},
      {{"--narrate"}, true, false, std::nullopt},
      {{"--speak"}, false, true, std::nullopt},
      {{"--speak", "--narrate"}, true, true, std::nullopt},
      {{"--open", "K3X9"}, false, false, "K3X9"},
      {{"--open=K3X9"}, false, false, "K3X9"},
      {{"--open", "K3X9", "--narrate"}, true, false, "K3X9"},
      // The value is the next argument, whatever it looks like.
      {{"--open", "--narrate"}, false, false, "--narrate"},
      {{"--open", "--speak", "--speak"}, false, true, "--speak"},
      {{"--open=a=b"}, false, false, "a=b"},
      {{"--narrate", "--narrate"}, true, false, std::nullopt},
      {{"--narrate", "--"}, true, false, std::nullopt},  // "--" ends the options
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(joined(c.arguments));
    const CommandLineOutcome outcome = read(c.arguments);
    ASSERT_EQ(outcome.kind, Kind::Play) << outcome.message;
    EXPECT_EQ(outcome.options.narrate, c.narrate);
    EXPECT_EQ(outcome.options.speak, c.speak);
    EXPECT_EQ(outcome.options.openCode, c.openCode);
    EXPECT_EQ(outcome.message, "");
  }
}

TEST(CommandLine, HelpAndVersionAnswerAndExitZeroTheFirstOfThemWins) {
  const std::string version = "twelveballs " TWELVEBALLS_VERSION "\n";
  const std::string usage(usageLine);
  struct Case {
    std::vector<std::string_view> arguments;
    bool help;  // else the version
  };
  const Case cases[] = {
      {{"-h"}, true},
      {{"--help"}, true},
      {{"-v"}, false},
      {{"--version"}, false},
      {{"--version", "--help"}, false},
      {{"-h", "-v"}, true},
      {{"--narrate", "--open", "X", "-v"}, false},
      // Once answered, what follows is not read.
      {{"--help", "--bogus"}, true},
      {{"-v", "extra"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(joined(c.arguments));
    const CommandLineOutcome outcome = read(c.arguments);
    EXPECT_EQ(outcome.kind, Kind::Answer);
    EXPECT_EQ(outcome.exitCode, 0);
    if (c.help) {
      EXPECT_EQ(firstLine(outcome.message), usage);
    } else {
      EXPECT_EQ(outcome.message, version);
    }
  }
}

TEST(CommandLine, HelpNamesEveryOptionAndTheKeys) {
  const std::string help = read({"--help"}).message;
  for (const char* text : {"--narrate", "--speak", "--open CODE", "-h, --help", "-v, --version", "F10 QUIT", "Alt+Enter"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(help.back(), '\n');
}

TEST(CommandLine, AnythingElseIsRefusedInOneLineThenTheUsageAndExitTwo) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string line;
  };
  const Case cases[] = {
      {{"--fullscreen"}, "twelveballs: unknown option '--fullscreen'"},
      {{"-x"}, "twelveballs: unknown option '-x'"},
      {{"-hv"}, "twelveballs: unknown option '-hv'"},  // short options are not bundled
      {{"-h=1"}, "twelveballs: unknown option '-h=1'"},
      {{"--helpme"}, "twelveballs: unknown option '--helpme'"},
      {{"--bogus=1"}, "twelveballs: unknown option '--bogus=1'"},
      {{"extra"}, "twelveballs: unexpected argument 'extra'"},
      {{"-"}, "twelveballs: unexpected argument '-'"},
      {{"--", "--help"}, "twelveballs: unexpected argument '--help'"},
      {{"--open"}, "twelveballs: option '--open' needs a CODE"},
      {{"--narrate", "--open"}, "twelveballs: option '--open' needs a CODE"},
      {{"--open="}, "twelveballs: option '--open' needs a CODE"},
      {{"--open", ""}, "twelveballs: option '--open' needs a CODE"},
      // A second code is refused, not put in place of the first (a good code then a bad one).
      {{"--open", "A", "--open", "B"}, "twelveballs: option '--open' is given more than once: one shared game opens at a time"},
      {{"--open=A", "--narrate", "--open=A"}, "twelveballs: option '--open' is given more than once: one shared game opens at a time"},
      {{"--narrate=yes"}, "twelveballs: option '--narrate' takes no value"},
      {{"--speak=1"}, "twelveballs: option '--speak' takes no value"},
      {{"--version="}, "twelveballs: option '--version' takes no value"},
      // The first argument that decides does: a refusal before an answer is a refusal.
      {{"extra", "--version"}, "twelveballs: unexpected argument 'extra'"},
      {{"--narrate", "--bogus", "--help"}, "twelveballs: unknown option '--bogus'"},
      // The line stays one line whatever the argument holds.
      {{"a\nb\tc\x7F"}, "twelveballs: unexpected argument 'a\\x0Ab\\x09c\\x7F'"},
      {{"--größe"}, "twelveballs: unknown option '--größe'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(joined(c.arguments));
    const CommandLineOutcome outcome = read(c.arguments);
    EXPECT_EQ(outcome.kind, Kind::Refuse);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.message, c.line + "\n" + std::string(usageLine) + "\n");
  }
}

}  // namespace
