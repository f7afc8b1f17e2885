// The line input: prompt, echo of typed keys, Backspace, Enter, and "Redo from start".
#include "screen/display/display.h"
#include "screen/display/lineReply.h"

namespace {
constexpr char enter = '\r';
constexpr char newline = '\n';
constexpr char backspace = '\b';
constexpr char deleteKey = 127;
}  // namespace

void Display::writePrompt() {
  writeText(line_.prompt);
  if (line_.question == Question::Yes) writeText("? ");
  // Typing starts on a row of its own when the prompt filled its row to the end.
  if (cursorColumn_ > textColumns) lineEnd();
}

void Display::beginLine(std::string_view prompt, Question question, LineEnd lineEnd) {
  line_ = LineEditor{true, std::string(prompt), question, lineEnd, {}};
  writePrompt();
}

bool Display::lineActive() const { return line_.active; }

// Echoes printable characters while the row has room; other keys, scan-code keys among them,
// are ignored.
void Display::typeKey(const KeyPress& key) {
  const char c = key.character;
  if (c == backspace || c == deleteKey) {
    if (line_.typed.empty() || cursorColumn_ <= 1) return;
    line_.typed.pop_back();
    --cursorColumn_;
    writeCharacter(' ');
    --cursorColumn_;
    return;
  }
  if (c < ' ' || c > '~') return;
  if (line_.typed.size() >= lineCapacity || cursorColumn_ > textColumns) return;
  line_.typed.push_back(c);
  writeCharacter(static_cast<unsigned char>(c));
}

std::optional<std::string> Display::continueLine() {
  while (line_.active && !keys_.empty()) {
    const KeyPress key = keys_.front();
    keys_.pop_front();
    if (key.character != enter && key.character != newline) {
      typeKey(key);
      continue;
    }
    const LineReply reply = readLineReply(line_.typed);
    if (reply.redo) {
      lineEnd();
      writeText("Redo from start");
      lineEnd();
      line_.typed.clear();
      writePrompt();
      continue;
    }
    if (line_.lineEnd == LineEnd::Yes) lineEnd();
    line_.active = false;
    return reply.item;
  }
  return std::nullopt;
}
