#pragma once
// The display component: one 640x350 screen of 16 colour indices with an 80x25 grid of 8x14 text
// cells over it, the drawing pen of the command strings, the key queue, the line input and the ten
// function-key traps.
//
// Every drawing operation clips to the screen: nothing is ever written outside the framebuffer,
// whatever the coordinates. Pixel writes go through one function that applies a PutMode, except
// text cells and filled boxes, which write whole rows of their (clipped) area.
// The display never waits and knows nothing of the game: `readLine` is split into `beginLine` and
// `continueLine` so that the engine can block for keys between them.

#include <array>
#include <cassert>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "screen/display/drawState.h"
#include "screen/display/image.h"
#include "screen/display/rounding.h"
#include "screen/display/keyTraps.h"

inline constexpr int screenWidthPx = 640;
inline constexpr int screenHeightPx = 350;
inline constexpr int textRows = 25;
inline constexpr int textColumns = 80;
inline constexpr int cellWidthPx = 8;
inline constexpr int cellHeightPx = 14;

// Scan codes of the keys that have no character (PC keyboard codes).
namespace ScanCode {
inline constexpr std::uint8_t f1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t f10 = 68;
inline constexpr std::uint8_t f11 = 133;
inline constexpr std::uint8_t f12 = 134;
inline constexpr std::uint8_t up = 72;
inline constexpr std::uint8_t down = 80;
inline constexpr std::uint8_t left = 75;
inline constexpr std::uint8_t right = 77;
}  // namespace ScanCode

// One key press as the backends deliver it: a typed character (Enter is '\r', Backspace '\b'),
// or, with character 0, the scan code of a key that has none.
struct KeyPress {
  char character = 0;
  std::uint8_t scanCode = 0;

  static KeyPress typed(char c) { return KeyPress{c, 0}; }
  // F n; n must be 1..12.
  static KeyPress functionKey(int n) {
    assert(n >= 1 && n <= 12 && "function keys are F1..F12");
    return KeyPress{0, static_cast<std::uint8_t>(n <= 10 ? ScanCode::f1 + n - 1 : (n == 11 ? ScanCode::f11 : ScanCode::f12))};
  }
  static KeyPress scan(std::uint8_t code) { return KeyPress{0, code}; }
};

enum class PutMode { Copy, Xor };
enum class Question { No, Yes };   // readLine: write "? " after the prompt
enum class LineEnd { No, Yes };    // readLine: end the line after Enter

// What was last written into one text cell. Graphics drawn over a cell do not change it.
struct TextCell {
  unsigned char character = ' ';
  std::uint8_t colour = 0;
  bool operator==(const TextCell&) const = default;
};

using Framebuffer = std::array<std::uint8_t, screenWidthPx * screenHeightPx>;

// Everything the screen shows and the state that draws on it, for saving and restoring the
// whole screen (the help screen does). Keys and traps are not part of it.
struct ScreenSnapshot {
  Framebuffer pixels{};
  std::array<TextCell, textRows * textColumns> cells{};
  int cursorRow = 1;
  int cursorColumn = 1;
  int textColour = 15;
  DrawState draw{};
};

class Display {
 public:
  Display();

  // --- Text -------------------------------------------------------------------------------
  // Every pixel to 0 (row 25 included), every text cell blank, cursor to (1,1), drawing state
  // reset (pen to (320,175), no turn angle; the pen colour stays).
  void clearScreen();
  void setTextColour(float colour);
  void moveCursor(float row, float column);
  // Each character fills its cell: glyph in the text colour, the rest 0. Past column 80 the
  // cursor first goes to column 1 of the next row (scrolling like writeLine on row 24).
  void writeText(std::string_view text);
  // writeText, then a line end: column 1 of the next row; on row 24 or 25 rows 1..24 scroll up
  // 14 pixels (graphics included), row 24 is cleared and the cursor stays on row 24.
  void writeLine(std::string_view text);
  // "-" or a blank, then the digits; whole numbers have no point (2.5 gives " 2.5").
  static std::string numberText(float value);
  // numberText and one blank.
  void writeNumber(float value);
  // Blanks up to column n; from beyond column n a line end first.
  void tabTo(float column);

  // --- Graphics (pixel coordinates, end points included, clipped to the screen) -------------
  void setPixel(float x, float y, float colour);
  void drawLine(float x1, float y1, float x2, float y2, float colour);
  void drawBox(float x1, float y1, float x2, float y2, float colour);
  void fillBox(float x1, float y1, float x2, float y2, float colour);
  // Ellipse of horizontal semi-axis r and vertical semi-axis r * 187/256.
  void drawCircle(float x, float y, float radius, float colour);
  // Paints the run of non-border pixels through (x,y) and spreads up and down from every run
  // that changed a pixel; a run already all in the colour stops the spread.
  void floodFill(float x, float y, float colour, float border);
  // Carries out a drawing command string (see drawString.h). Never fails.
  void runDrawString(std::string_view commands);
  Image captureImage(float x1, float y1, float x2, float y2) const;
  // Puts the image's top-left pixel at (x,y), each pixel XOR the screen's, clipped.
  void putImage(float x, float y, const Image& image);

  // --- Keyboard -----------------------------------------------------------------------------
  // Where the backends deliver every key press. A press of an armed function key sets its
  // pending mark and goes no further; every other key joins the key queue (bounded: the
  // oldest keys are kept and further ones dropped when it is full).
  void pressKey(KeyPress key);
  // Never waits: "" when no key is queued, else the key's character, or "\0" and the scan code.
  std::string pollKey();
  bool keyQueued() const;

  // Line input, in two halves. beginLine writes the prompt and "? " if asked; continueLine
  // takes queued keys (echo in the text colour, Backspace, Enter) and gives the result once a
  // line has been accepted: less leading and trailing blanks, or the quoted text. A line with
  // anything but blanks after its item gets a line end, "Redo from start", a line end and the
  // prompt again. Printable ASCII only; at most 255 characters; typing stops at the end of the
  // row.
  void beginLine(std::string_view prompt, Question question, LineEnd lineEnd);
  std::optional<std::string> continueLine();
  bool lineActive() const;

  // --- Function-key traps (n = 1..10 for F1..F10; other n are ignored) ---------------------
  void armKey(float n);
  void disarmKey(float n);
  // The handler is kept as it is given and never called by the display (see opaqueFunction.h).
  void bindKey(float n, OpaqueFunction handler);
  KeyTraps& traps() { return traps_; }
  const KeyTraps& traps() const { return traps_; }

  // --- Random ------------------------------------------------------------------------------
  // A uniform real in [0, 1).
  float randomUnit();
  void reseedFromClock();
  // Tests: randomUnit returns these values in turn (cycling), and reseedFromClock does nothing.
  void scriptRandom(std::vector<float> values);

  // --- Reading the screen (backends, tests, help screen) -------------------------------------
  const Framebuffer& framebuffer() const { return pixels_; }
  std::uint8_t pixel(int x, int y) const;
  TextCell cell(int row, int column) const;
  // The 80 characters of a text row as last written.
  std::string rowText(int row) const;
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  int textColour() const { return textColour_; }
  const DrawState& drawState() const { return draw_; }
  // True once since the framebuffer last changed; the window backend presents only then.
  bool takeChanged();
  ScreenSnapshot snapshot() const;
  void restore(const ScreenSnapshot& saved);

 private:
  // The one pixel-write path: clips, then copies or XORs. Marks the screen changed.
  void plot(int x, int y, std::uint8_t colour, PutMode mode = PutMode::Copy);

  Framebuffer pixels_{};
  std::array<TextCell, textRows * textColumns> cells_{};
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  int textColour_ = 15;
  DrawState draw_{};
  KeyTraps traps_{};
  bool changed_ = true;

  static constexpr std::size_t keyQueueCapacity = 256;
  static constexpr std::size_t lineCapacity = 255;

  // A line being typed: what beginLine was asked, and the characters echoed so far.
  struct LineEditor {
    bool active = false;
    std::string prompt;
    Question question = Question::No;
    LineEnd lineEnd = LineEnd::No;
    std::string typed;
  };

  // Text helpers (text.cpp).
  void writeCharacter(unsigned char c);
  void drawCell(int row, int column, unsigned char c, std::uint8_t colour);
  void lineEnd();
  void scrollTextArea();
  // Line input helpers (lineInput.cpp).
  void writePrompt();
  void typeKey(const KeyPress& key);
  // Fills the clipped rectangle (corners in any order) a row at a time.
  void fillRectangle(int x1, int y1, int x2, int y2, std::uint8_t colour);
  void rasterLine(int x1, int y1, int x2, int y2, std::uint8_t colour);

  std::deque<KeyPress> keys_;
  LineEditor line_;
  std::mt19937 generator_{20240521u};
  std::vector<float> scriptedRandom_;
  std::size_t scriptedNext_ = 0;
};
