// The display's line input (readLine's two halves) started at any cursor position, with any
// prompt, and fed any keys one at a time. The first bytes choose where the cursor stands, the
// prompt's length, "? " or not, the line end or not and the text colour; every later byte is a
// key (below 128 a typed character, Enter and Backspace among them, from 128 a key with a scan
// code only). Checks:
// - while a line is typed the echo stays on its row, right of the prompt: the cursor stays on
//   the row within columns 1..81 and the prompt stays (after every key); no other text cell
//   changes, nor any pixel outside that part of the row (before each Enter and at the end);
// - the echo is what was typed: printable, in the text colour, with only blanks (or what was
//   there before) right of the cursor;
// - Enter gives the line the echo shows, read as the line input reads a line, or asks for it
//   again ("Redo from start") exactly when that reading says so.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "fuzzSupport.h"
#include "display/display.h"
#include "keyboard/lineReply.h"

namespace {

KeyPress keyFrom(std::uint8_t byte) {
  if (byte < 128) return KeyPress::typed(static_cast<char>(byte));
  return KeyPress::scan(static_cast<std::uint8_t>(byte - 128));
}

bool isEnter(const KeyPress& key) { return key.character == '\r' || key.character == '\n'; }

// The screen as a line began, and where its typing starts.
class LineWatch {
 public:
  explicit LineWatch(const Display& display)
      : before_(display.snapshot()), row_(display.cursorRow()), startColumn_(display.cursorColumn()) {}

  // What the echo shows so far: the cells from the start of the typing up to the cursor.
  std::string echo(const Display& display) const {
    return display.rowText(row_).substr(static_cast<std::size_t>(startColumn_ - 1),
                                        static_cast<std::size_t>(display.cursorColumn() - startColumn_));
  }

  // The typing row, after every key.
  void checkEcho(const Display& display) const {
    fuzzCheck(display.cursorRow() == row_, "the cursor stays on the typing row");
    fuzzCheck(display.cursorColumn() >= startColumn_ && display.cursorColumn() <= textColumns + 1,
              "the cursor stays between the prompt and column 81");
    for (int column = 1; column <= textColumns; ++column) {
      const TextCell now = display.cell(row_, column);
      const TextCell was = cellBefore(row_, column);
      if (column < startColumn_) {
        fuzzCheck(now == was, "the prompt stays as it was");
      } else if (column < display.cursorColumn()) {
        fuzzCheck(now.character >= ' ' && now.character <= '~', "the echo is printable");
        fuzzCheck(now.colour == display.textColour(), "the echo is in the text colour");
      } else {
        fuzzCheck(now == was || now == TextCell{' ', static_cast<std::uint8_t>(display.textColour())},
                  "right of the cursor: what was there, or a blank left by Backspace");
      }
    }
  }

  // Every other row, and the pixels outside the typing, before Enter and at the end: a stray
  // write while typing would still show then.
  void checkOutside(const Display& display) const {
    for (int row = 1; row <= textRows; ++row) {
      for (int column = 1; column <= textColumns && row != row_; ++column) {
        fuzzCheck(display.cell(row, column) == cellBefore(row, column), "no text cell changes on another row");
      }
    }
    checkPixels(display);
  }

 private:
  TextCell cellBefore(int row, int column) const {
    return before_.cells[static_cast<std::size_t>((row - 1) * textColumns + column - 1)];
  }

  // Pixels above and below the typing row, and left of the typing on it.
  void checkPixels(const Display& display) const {
    const Framebuffer& now = display.framebuffer();
    const std::size_t rowTop = static_cast<std::size_t>((row_ - 1) * cellHeightPx * screenWidthPx);
    const std::size_t rowEnd = rowTop + cellHeightPx * screenWidthPx;
    fuzzCheck(std::equal(now.begin(), now.begin() + static_cast<long>(rowTop), before_.pixels.begin()),
              "no pixel changes above the typing row");
    fuzzCheck(std::equal(now.begin() + static_cast<long>(rowEnd), now.end(), before_.pixels.begin() + static_cast<long>(rowEnd)),
              "no pixel changes below the typing row");
    const std::size_t leftWidth = static_cast<std::size_t>((startColumn_ - 1) * cellWidthPx);
    for (std::size_t y = 0; y < cellHeightPx; ++y) {
      const std::size_t from = rowTop + y * screenWidthPx;
      fuzzCheck(std::equal(now.begin() + static_cast<long>(from), now.begin() + static_cast<long>(from + leftWidth),
                           before_.pixels.begin() + static_cast<long>(from)),
                "no pixel changes left of the typing");
    }
  }

  ScreenSnapshot before_;
  int row_;
  int startColumn_;
};

// Every cell written, in colours and characters that vary, so that a stray write shows.
void fillScreen(Display& display) {
  for (int row = 1; row <= textRows; ++row) {
    display.moveCursor(static_cast<float>(row), 1);
    display.setTextColour(static_cast<float>(1 + row % 15));
    std::string text;
    for (int column = 1; column <= textColumns; ++column) text += static_cast<char>('!' + (row * 7 + column) % 94);
    display.writeText(text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes bytes(data, size);
  auto display = std::make_unique<Display>();
  fillScreen(*display);
  const int row = 1 + bytes.below(25);
  const int column = 1 + bytes.below(80);
  const int promptLength = bytes.byte() % 100;
  const std::uint8_t choices = bytes.byte();
  std::string prompt;
  for (int i = 0; i < promptLength; ++i) prompt += "Prompt "[i % 7];
  const Question question = (choices & 16) ? Question::Yes : Question::No;
  const LineEnd lineEnd = (choices & 32) ? LineEnd::Yes : LineEnd::No;

  display->moveCursor(static_cast<float>(row), static_cast<float>(column));
  display->setTextColour(static_cast<float>(choices & 15));
  display->beginLine(prompt, question, lineEnd);
  auto watch = std::make_unique<LineWatch>(*display);
  while (!bytes.empty()) {
    const KeyPress key = keyFrom(bytes.byte());
    if (!isEnter(key)) {
      display->pressKey(key);
      fuzzCheck(!display->continueLine(), "only Enter ends a line");
      watch->checkEcho(*display);
      continue;
    }
    watch->checkOutside(*display);
    const std::string echo = watch->echo(*display);
    fuzzCheck(echo.size() <= 255, "at most 255 characters");
    const LineReply expected = readLineReply(echo);
    display->pressKey(key);
    const std::optional<std::string> line = display->continueLine();
    if (expected.redo) {
      fuzzCheck(!line && display->lineActive(), "a line with more after its item is asked for again");
    } else {
      fuzzCheck(line && *line == expected.item && !display->lineActive(), "Enter gives the line the echo shows");
      display->beginLine(prompt, question, lineEnd);
    }
    watch = std::make_unique<LineWatch>(*display);
  }
  watch->checkOutside(*display);
  return 0;
}
