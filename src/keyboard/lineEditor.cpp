/*
 * Applies keys one at a time to the line being typed and tells the caller what to echo; on Enter
 * the text goes through readLineReply, which decides between accepting and asking again.
 */
#include "keyboard/lineEditor.h"

#include "keyboard/lineReply.h"

namespace {
constexpr char enter = '\r';
constexpr char newline = '\n';
constexpr char backspace = '\b';
constexpr char deleteKey = 127;
constexpr int lastColumn = 80;
}  // namespace

void LineEditor::begin(std::string_view prompt, Question question, LineEnd lineEnd) {
  active_ = true;
  prompt_ = std::string(prompt);
  question_ = question;
  lineEnd_ = lineEnd;
  typed_.clear();
}

std::string LineEditor::promptText() const { return question_ == Question::Yes ? prompt_ + "? " : prompt_; }

LineStep LineEditor::take(KeyPress key, int cursorColumn) {
  const char c = key.character;
  if (c == enter || c == newline) {
    LineReply reply = readLineReply(typed_);
    typed_.clear();
    // The editor stays active with its prompt kept, so typing starts over on an empty line.
    if (reply.redo) return LineStep{LineStep::Echo::Redo, 0, {}};
    active_ = false;
    return LineStep{LineStep::Echo::Accept, 0, std::move(reply.item)};
  }
  if (c == backspace || c == deleteKey) {
    if (typed_.empty() || cursorColumn <= 1) return {};
    typed_.pop_back();
    return LineStep{LineStep::Echo::Erase, 0, {}};
  }
  // Keys with character 0, such as the arrows, are dropped here.
  if (c < ' ' || c > '~') return {};
  // Column 80 still takes a character; at 81 the row is full.
  if (typed_.size() >= capacity || cursorColumn > lastColumn) return {};
  typed_.push_back(c);
  return LineStep{LineStep::Echo::Type, c, {}};
}
