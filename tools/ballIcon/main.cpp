// ballIcon write|check ROOT: makes the program's icons from the ball row of the start-up screen
// (ballIcon.h), writing them into the repository at ROOT, or checking that the committed ones are
// still what the program draws. Exit 0 written or the same, 1 not, 2 usage.
#include <iostream>
#include <string>

#include "iconFiles.h"

int main(int argc, char** argv) {
  const std::string command = argc == 3 ? argv[1] : "";
  if (command == "write") return writeIconFiles(argv[2], std::cerr) ? 0 : 1;
  if (command == "check") return checkIconFiles(argv[2], std::cerr) ? 0 : 1;
  std::cerr << "usage: ballIcon write|check REPOSITORY\n";
  return 2;
}
