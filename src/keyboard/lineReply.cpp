/*
 * Splits a typed line into its single item and a flag that asks for the line again; a blank line
 * is accepted as an empty item.
 */
#include "keyboard/lineReply.h"

namespace {
bool onlyBlanks(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}  // namespace

LineReply readLineReply(std::string_view typed) {
  const std::size_t start = typed.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  const std::string_view line = typed.substr(start);
  if (line.front() == '"') {
    const std::size_t close = line.find('"', 1);
    // Without a closing quote the rest of the line is the item, trailing blanks included.
    if (close == std::string_view::npos) return LineReply{false, std::string(line.substr(1))};
    return LineReply{!onlyBlanks(line.substr(close + 1)), std::string(line.substr(1, close - 1))};
  }
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) return LineReply{false, std::string(trimmed(line))};
  // The comma itself forces the redo, even with nothing after it: "5," gives item 5 with redo set.
  return LineReply{true, std::string(trimmed(line.substr(0, comma)))};
}
