#pragma once
// The line input's decisions, apart from the screen: what beginLine was asked, what has been typed,
// and what each key does to the line. The display shows the prompt and carries out each echo on
// its text cells (lineInput.cpp).

#include <cstddef>
#include <string>
#include <string_view>

#include "keyboard/keyPress.h"

enum class Question { No, Yes };   // readLine: write "? " after the prompt
enum class LineEnd { No, Yes };    // readLine: end the line after Enter

// What one key does to the line, for the screen to show.
struct LineStep {
  enum class Echo {
    None,    // the key is ignored
    Type,    // `character` is echoed at the cursor
    Erase,   // the character left of the cursor is blanked and the cursor goes back onto it
    Redo,    // line end, "Redo from start", line end, and the prompt again
    Accept,  // the line is read: `item`, and a line end when asked
  };
  Echo echo = Echo::None;
  char character = 0;
  std::string item;
};

class LineEditor {
 public:
  static constexpr std::size_t capacity = 255;

  // A new line: nothing typed yet.
  void begin(std::string_view prompt, Question question, LineEnd lineEnd);
  bool active() const { return active_; }
  // The line will not be read after all (its routine is gone): no longer active.
  void abandon() { active_ = false; }
  // The prompt as it is written: with "? " when asked.
  std::string promptText() const;
  LineEnd lineEnd() const { return lineEnd_; }

  // What `key` does when the cursor stands at `cursorColumn` (1..81, 81 past the end of the row):
  // printable ASCII is typed while the row has room and the line is under its capacity,
  // Backspace and Delete erase the last character typed, Enter (or a line feed) accepts the line
  // or, when anything but blanks follows its item, asks for it again. Every other key is ignored.
  // Accepting ends the line: the editor is no longer active.
  LineStep take(KeyPress key, int cursorColumn);

 private:
  bool active_ = false;
  std::string prompt_;
  Question question_ = Question::No;
  LineEnd lineEnd_ = LineEnd::No;
  std::string typed_;
};
