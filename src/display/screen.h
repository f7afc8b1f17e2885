#pragma once
// The screen of the display component: one 640x350 screen of 16 colour indices with an 80x25
// grid of 8x14 text cells over it, the text cursor and colour, and the drawing pen of the command
// strings. It knows no keys (the keyboard layer, keyboard/, does; display.h joins the two).
//
// Every drawing operation clips to the screen: nothing is ever written outside the framebuffer,
// whatever the coordinates. Pixel writes go through one function that applies a PutMode, except
// text cells and filled boxes, which write whole rows of their (clipped) area.
// The screen never waits and knows nothing of the game.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "display/drawState.h"
#include "display/image.h"
#include "display/pixelRect.h"
#include "display/rounding.h"

inline constexpr int screenWidthPx = 640;
inline constexpr int screenHeightPx = 350;
inline constexpr int textRows = 25;
inline constexpr int textColumns = 80;
inline constexpr int cellWidthPx = 8;
inline constexpr int cellHeightPx = 14;
inline constexpr PixelRect wholeScreen{0, 0, 640, 350};

enum class PutMode { Copy, Xor };

// What was last written into one text cell. Graphics drawn over a cell do not change it.
struct TextCell {
  unsigned char character = ' ';
  std::uint8_t colour = 0;
  bool operator==(const TextCell&) const = default;
};

using Framebuffer = std::array<std::uint8_t, screenWidthPx * screenHeightPx>;

// Everything the screen shows and the state that draws on it, for saving and restoring the
// whole screen (the help screen does).
struct ScreenSnapshot {
  Framebuffer pixels{};
  std::array<TextCell, textRows * textColumns> cells{};
  int cursorRow = 1;
  int cursorColumn = 1;
  int textColour = 15;
  DrawState draw{};
};

class Screen {
 public:
  Screen();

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
  // The smallest rectangle that holds every pixel changed since the last take (empty when none),
  // then forgets it: what a present has to show. Drawing that leaves a pixel as it was does not
  // count; a new screen, clearScreen and restore count as the whole screen.
  PixelRect takeChangedRect();
  ScreenSnapshot snapshot() const;
  void restore(const ScreenSnapshot& saved);

 private:
  // The one pixel-write path: clips, then copies or XORs. Marks the pixel changed if it is.
  void plot(int x, int y, std::uint8_t colour, PutMode mode = PutMode::Copy);
  // Adds the rectangle from (left, top) to (right, bottom), both included, to what changed.
  void markChanged(int left, int top, int right, int bottom) {
    changedLeft_ = std::min(changedLeft_, left);
    changedTop_ = std::min(changedTop_, top);
    changedRight_ = std::max(changedRight_, right);
    changedBottom_ = std::max(changedBottom_, bottom);
  }
  void markAllChanged() { markChanged(0, 0, screenWidthPx - 1, screenHeightPx - 1); }

  Framebuffer pixels_{};
  std::array<TextCell, textRows * textColumns> cells_{};
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  int textColour_ = 15;
  DrawState draw_{};
  // What changed since the last take, corners included; nothing while right < left.
  int changedLeft_ = 0;
  int changedTop_ = 0;
  int changedRight_ = screenWidthPx - 1;
  int changedBottom_ = screenHeightPx - 1;

  // Text helpers (text.cpp).
  void writeCharacter(unsigned char c);
  void drawCell(int row, int column, unsigned char c, std::uint8_t colour);
  void lineEnd();
  void scrollTextArea();
  // Fills the clipped rectangle (corners in any order) a row at a time.
  void fillRectangle(int x1, int y1, int x2, int y2, std::uint8_t colour);
  void rasterLine(int x1, int y1, int x2, int y2, std::uint8_t colour);
};
