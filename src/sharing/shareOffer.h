#pragma once
// What the page offers to share: the code of the game on screen while the help screen shows, or
// once that game has been solved (from F8's verdict on); none otherwise.

#include <string>

#include "program/shell/program.h"

// The code to offer now, or "" for none.
std::string shareOffer(const Program& program);
