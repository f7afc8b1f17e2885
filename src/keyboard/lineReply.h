#pragma once
// How a typed line is read as one item: the line input's rule, apart from the keys and echo.

#include <string>
#include <string_view>

struct LineReply {
  bool redo = false;  // anything but blanks after the item: "Redo from start"
  std::string item;
  bool operator==(const LineReply&) const = default;
};

// Leading blanks are skipped. A line that then starts with a double quote gives the text up to
// the next double quote (or to the end); otherwise the text up to the first comma, less leading
// and trailing blanks. Anything but blanks after the item asks for the line again.
LineReply readLineReply(std::string_view typed);
