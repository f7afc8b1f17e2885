// The line input: the keyboard's line editor decides what each key does; its prompt, echo and
// "Redo from start" are shown here, on the screen.
#include "display/display.h"

void Display::writePrompt() {
  writeText(keyboard_.line().promptText());
  // Typing starts on a row of its own when the prompt filled its row to the end.
  if (cursorColumn() > textColumns) writeLine("");
}

void Display::beginLine(std::string_view prompt, Question question, LineEnd lineEnd) {
  keyboard_.line().begin(prompt, question, lineEnd);
  writePrompt();
}

std::optional<std::string> Display::continueLine() {
  while (keyboard_.lineActive()) {
    const std::optional<KeyPress> key = keyboard_.takeKey();
    if (!key) break;
    LineStep step = keyboard_.line().take(*key, cursorColumn());
    switch (step.echo) {
      case LineStep::Echo::None:
        break;
      case LineStep::Echo::Type:
        writeText(std::string_view(&step.character, 1));
        break;
      case LineStep::Echo::Erase:
        moveCursor(static_cast<float>(cursorRow()), static_cast<float>(cursorColumn() - 1));
        writeText(" ");
        moveCursor(static_cast<float>(cursorRow()), static_cast<float>(cursorColumn() - 1));
        break;
      case LineStep::Echo::Redo:
        writeLine("");
        writeLine("Redo from start");
        writePrompt();
        break;
      case LineStep::Echo::Accept:
        if (keyboard_.line().lineEnd() == LineEnd::Yes) writeLine("");
        return std::move(step.item);
    }
  }
  return std::nullopt;
}
