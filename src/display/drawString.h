#pragma once
// Drawing command strings: the walk of a pen over the screen. One reading loop takes a command
// letter, then its number if it has one, and acts on the drawing state; plotting is left to the
// caller, which receives every line the pen draws. Nothing here knows the framebuffer, so the
// parser and the pen arithmetic can be tested alone.
//
// Grammar: blanks ignored everywhere; letters in either case; a number is one to four digits
// with an optional sign, a ';' right after it is skipped. Commands: B (next move draws nothing),
// N (next move leaves the pen where it was), M x,y (absolute move; with a sign on x a move by
// (x, y) turned like U/D/L/R), TA n (turn angle, -360..360, a negative n taken as n + 360),
// C n (pen colour 0..15), U/D/L/R [n] (relative move, n defaults to 1).

#include <cstdint>
#include <functional>
#include <string_view>

#include "display/drawState.h"

// On this screen one horizontal pixel step looks as long as 187/256 vertical ones.
inline constexpr double aspectFactor = 187.0 / 256.0;

// One line drawn by the pen, in pen pixels, both ends included. The end points may lie off
// the screen; the receiver clips.
struct PenLine {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  std::uint8_t colour = 0;
  bool operator==(const PenLine&) const = default;
};

struct PenOffset {
  std::int64_t dxUnits = 0;  // in 1/256 pixel
  std::int64_t dyUnits = 0;
  bool operator==(const PenOffset&) const = default;
};

// The offset of a relative move of (dxPx, dyPx) under the state's turn angle, in 1/256 pixel,
// rounded halves to even. A positive angle turns counter-clockwise as seen on the screen.
PenOffset turnedOffset(const DrawState& state, double dxPx, double dyPx);

// The pen pixel of a position given in 1/256 pixel: the nearest pixel, halves upwards.
int penPixel(std::int64_t units);

// Carries out the commands on the state, calling drawLine for every line the pen draws. Never
// fails; a malformed command is skipped (see drawString.cpp).
void runDrawCommands(std::string_view commands, DrawState& state,
                     const std::function<void(const PenLine&)>& drawLine);
