/*
 * Turns a RunLog into one line of text and back again. The writer joins version, draws, steps and
 * trailing count with '|', then appends a checksum of all the text before it. The reader takes
 * these in the reverse order of trust: mark, checksum and version first, then the fields, split by
 * '|', then by space or comma. One field that does not parse rejects the whole log, so no partly
 * read log is returned.
 */
#include "platform/web/keep/runLog.h"

#include <charconv>
#include <cstring>

#include "platform/web/keep/floatBits.h"

namespace {

// Characters that stand for themselves in a step's keys; any other typed character is "%XX", a
// key with a scan code "~XX". Field separators never stand for themselves.
bool plain(char c) { return c > ' ' && c < 127 && c != '%' && c != '~' && c != ',' && c != '|'; }

// Writes the highest digit first at a fixed width, dropping bits above it: 0x1b with two digits
// gives "1b", 5 gives "05".
void appendHex(std::string& text, std::uint32_t value, int digits) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) text += "0123456789abcdef"[(value >> shift) & 15];
}


std::uint32_t checksum(std::string_view text) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// Reads a number of the given base that fills `text` exactly.
std::optional<std::uint32_t> number(std::string_view text, int base) {
  std::uint32_t value = 0;
  // Parsing stops at the first character that is no digit, so "12x" is caught by comparing `end`;
  // a value over 32 bits comes back as an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Splits `text` at each `separator`.
std::vector<std::string_view> fields(std::string_view text, char separator) {
  // Gives one part more than there are separators, so empty text gives one empty part. The parts
  // are views into `text` and hold only while its characters live.
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

std::optional<std::vector<KeyPress>> keysOf(std::string_view text) {
  std::vector<KeyPress> keys;
  while (!text.empty()) {
    const char c = text.front();
    if (plain(c)) {
      keys.push_back(KeyPress::typed(c));
      text.remove_prefix(1);
      continue;
    }
    if ((c != '%' && c != '~') || text.size() < 3) return std::nullopt;
    const auto code = number(text.substr(1, 2), 16);
    if (!code) return std::nullopt;
    const auto byte = static_cast<std::uint8_t>(*code);
    // Two hex digits never exceed 255, so the narrowing above loses nothing: "%20" is a typed
    // space, "~3b" the key with scan code 0x3b.
    keys.push_back(c == '%' ? KeyPress::typed(static_cast<char>(byte)) : KeyPress::scan(byte));
    text.remove_prefix(3);
  }
  return keys;
}

std::optional<RunStep> stepOf(std::string_view text) {
  const std::vector<std::string_view> parts = fields(text, ',');
  // Before, counts, keys, and the shared game and the settled data when there are any.
  if (parts.size() < 3 || parts.size() > 5 || (parts.size() > 3 && parts.back().empty())) return std::nullopt;
  const auto before = number(parts[0], 10);
  const auto counts = number(parts[1], 10);
  auto keys = keysOf(parts[2]);
  if (!before || !counts || !keys) return std::nullopt;
  return RunStep{*before, *counts, std::move(*keys), parts.size() > 3 ? std::string(parts[3]) : std::string(),
                 parts.size() > 4 ? std::string(parts[4]) : std::string()};
}

}  // namespace

std::string writeRunLog(const RunLog& log) {
  std::string text{runLogMark};
  text += ' ' + std::to_string(runLogVersion) + '|';
  for (std::size_t i = 0; i < log.draws.size(); ++i) {
    if (i > 0) text += ',';
    appendHex(text, bitsOf(log.draws[i]), 8);
  }
  text += '|';
  for (std::size_t i = 0; i < log.steps.size(); ++i) {
    const RunStep& step = log.steps[i];
    if (i > 0) text += ' ';
    text += std::to_string(step.onTimeRunsBefore) + ',' + std::to_string(step.countsShort) + ',';
    for (const KeyPress key : step.keys) {
      // Character 0 marks a key that has only a scan code.
      if (key.character == 0) {
        text += '~';
        appendHex(text, key.scanCode, 2);
      } else if (plain(key.character)) {
        text += key.character;
      } else {
        text += '%';
        appendHex(text, static_cast<unsigned char>(key.character), 2);
      }
    }
    if (!step.shared.empty() || !step.settled.empty()) text += ',' + step.shared;
    if (!step.settled.empty()) text += ',' + step.settled;
  }
  text += '|' + std::to_string(log.onTimeRunsAfter) + '|';
  // The sum covers the '|' just written, and is taken before its own digits are appended; the
  // reader must cut at the same place.
  appendHex(text, checksum(text), 8);
  return text;
}

RunLogReading readRunLog(std::string_view text) {
  const std::string head = std::string(runLogMark) + ' ';
  if (!text.starts_with(head)) return {};
  const std::size_t sumAt = text.rfind('|');
  // An unreadable sum is an empty optional, which equals no number, so it fails here too.
  if (sumAt == std::string_view::npos || number(text.substr(sumAt + 1), 16) != checksum(text.substr(0, sumAt + 1))) {
    return {};
  }
  const std::vector<std::string_view> parts = fields(text.substr(head.size(), sumAt - head.size()), '|');
  if (parts.size() != 4) return {};
  const auto version = number(parts[0], 10);
  if (!version) return {};
  if (*version < oldestRunLogVersion || *version > runLogVersion) return {std::nullopt, RunLogProblem::OtherVersion};
  RunLog log;
  // Without this test, no draws would split into one empty draw and be refused; the steps below
  // need the same.
  if (!parts[1].empty()) {
    for (const std::string_view draw : fields(parts[1], ',')) {
      const auto bits = draw.size() == 8 ? number(draw, 16) : std::nullopt;
      if (!bits) return {};
      log.draws.push_back(floatOf(*bits));
    }
  }
  if (!parts[2].empty()) {
    for (const std::string_view field : fields(parts[2], ' ')) {
      auto step = stepOf(field);
      if (!step) return {};
      log.steps.push_back(std::move(*step));
    }
  }
  const auto after = number(parts[3], 10);
  if (!after) return {};
  log.onTimeRunsAfter = *after;
  // `problem` keeps its default here and means nothing when a log is present.
  return {std::move(log)};
}
