#pragma once
// The program's icon: one pool ball of the start-up screen's ball row, cut out of the screen the
// real program draws, its dark grey surroundings made transparent. The pictures made from it (PNGs
// of every size, an SVG, the window's compiled-in pixels) all show that ball as the window shows
// the screen: at 4:3, so a screen pixel is 480/350 times as tall as it is wide, and the ball round.

#include <cstdint>
#include <string>
#include <vector>

#include "display/display.h"

// The ball the icon shows.
inline constexpr char iconBallLetter = 'A';

// The cut-out: colour indices of the ball's bounding box, -1 where the picture is transparent.
struct BallPicture {
  int widthPx = 0;
  int heightPx = 0;
  std::vector<int> colours;
  int at(int x, int y) const { return colours[static_cast<std::size_t>(y) * widthPx + x]; }
};

// Straight (not premultiplied) red, green, blue, alpha, row by row.
struct RgbaImage {
  int widthPx = 0;
  int heightPx = 0;
  std::vector<std::uint8_t> bytes;  // 4 per pixel
  bool operator==(const RgbaImage&) const = default;
};

// The start-up screen of the real program, as it stands when the title loop first pauses.
Framebuffer startUpScreen();

// Ball `letter` ('A' to 'L') of the ball row on `screen`: the box around its outer circle, with
// the ball row's dark grey fill (the pixels of colour 8 reached from the box's edge) transparent.
BallPicture cutBall(const Framebuffer& screen, char letter);

// How the ball sits in its square: the margin on every edge, as a part of the side, and the
// colour index under it (-1: transparent). The page's maskable and touch icons are opaque, and
// the maskable one keeps the ball inside the circle that every mask leaves (80% of the side).
struct IconFrame {
  double marginOfSide = 1.0 / 16.0;
  int background = -1;
};
inline constexpr IconFrame plainIcon{};
inline constexpr IconFrame touchIcon{1.0 / 10.0, 0};
inline constexpr IconFrame maskableIcon{0.16, 0};

// The ball in a square of `sidePx`, centred, framed by `frame`. Each pixel averages 16x16
// samples of the ball's screen pixels, so edges are smooth at every size.
RgbaImage iconOfSide(const BallPicture& ball, int sidePx, IconFrame frame = plainIcon);

// The same picture as an SVG of one rectangle per run of equal screen pixels.
std::string iconSvg(const BallPicture& ball);

// A C++ source defining windowIconArgb (platform/sdl/windowIcon.h) from `icon`'s pixels.
std::string windowIconSource(const RgbaImage& icon);
