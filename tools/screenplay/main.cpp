// screenplay FILE: runs the game headless from a script and writes the screens it asks for.
// The format is described in tools/README.md.
#include <fstream>
#include <iostream>
#include <sstream>

#include "screenplayRunner.h"
#include "screenplayScript.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: screenplay FILE\n";
    return 2;
  }
  std::ifstream file(argv[1]);
  if (!file) {
    std::cerr << "screenplay: cannot read " << argv[1] << "\n";
    return 2;
  }
  std::ostringstream text;
  text << file.rdbuf();
  const ParsedScript script = parseScript(text.str());
  if (!script.error.empty()) {
    std::cerr << "screenplay: " << argv[1] << ":" << script.error << "\n";
    return 1;
  }
  ScreenplayRunner runner;
  return runner.run(script.commands, std::cerr) ? 0 : 1;
}
