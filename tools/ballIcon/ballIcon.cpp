#include "ballIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "platform/headless/headlessBackend.h"
#include "png/pngFile.h"
#include "program/shell/program.h"

namespace {

// The ball row: ball k's circles are centred on (48k + 52, 300), the outer one 20 pixels wide to
// either side and, with the display's aspect, about 15 up and down; dark grey (8) fills around them.
constexpr int ballSpacingPx = 48;
constexpr int firstBallCentreXPx = 52;
constexpr int ballCentreYPx = 300;
constexpr int outerRadiusPx = 20;
constexpr int outerHalfHeightPx = 15;
constexpr std::uint8_t ballRowFill = 8;

// How tall a screen pixel is shown, in widths: the 640x350 screen fills a 4:3 area.
constexpr double pixelAspect = (480.0 / 350.0) / (640.0 / 640.0);
constexpr int samplesPerAxis = 16;
constexpr int svgSide = 256;

// The margin on every edge; the ball's larger extent fills the rest.
double iconScale(const BallPicture& ball, double sidePx, double marginOfSide = plainIcon.marginOfSide) {
  const double content = sidePx * (1 - 2 * marginOfSide);
  return content / std::max<double>(ball.widthPx, ball.heightPx * pixelAspect);
}

std::string hexColour(int index) {
  const png::Rgb& rgb = png::screenPalette[static_cast<std::size_t>(index)];
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", rgb.red, rgb.green, rgb.blue);
  return text;
}

}  // namespace

Framebuffer startUpScreen() {
  auto program = std::make_unique<Program>();  // large: kept off the stack
  HeadlessBackend backend;
  program->boot();
  program->engine.runUntilBlocked(backend);
  return program->display.framebuffer();
}

BallPicture cutBall(const Framebuffer& screen, char letter) {
  // A box one pixel larger than the outer circle on every side, so its edge is all fill.
  const int centreX = firstBallCentreXPx + ballSpacingPx * (letter - 'A');
  const int x0 = centreX - outerRadiusPx - 1, x1 = centreX + outerRadiusPx + 1;
  const int y0 = ballCentreYPx - outerHalfHeightPx - 1, y1 = ballCentreYPx + outerHalfHeightPx + 1;
  const int width = x1 - x0 + 1, height = y1 - y0 + 1;
  std::vector<int> colours(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      colours[static_cast<std::size_t>(y * width + x)] = screen[static_cast<std::size_t>((y0 + y) * screenWidthPx + x0 + x)];
    }
  }
  // The fill reached from the edge becomes transparent.
  std::vector<std::pair<int, int>> todo;
  for (int x = 0; x < width; ++x) todo.insert(todo.end(), {{x, 0}, {x, height - 1}});
  for (int y = 0; y < height; ++y) todo.insert(todo.end(), {{0, y}, {width - 1, y}});
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    if (x < 0 || y < 0 || x >= width || y >= height) continue;
    int& colour = colours[static_cast<std::size_t>(y * width + x)];
    if (colour != ballRowFill) continue;
    colour = -1;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  // Cropped to what is left.
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (colours[static_cast<std::size_t>(y * width + x)] < 0) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  BallPicture ball;
  if (right < 0) return ball;
  ball.widthPx = right - left + 1;
  ball.heightPx = bottom - top + 1;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) ball.colours.push_back(colours[static_cast<std::size_t>(y * width + x)]);
  }
  return ball;
}

RgbaImage iconOfSide(const BallPicture& ball, int sidePx, IconFrame frame) {
  RgbaImage icon{sidePx, sidePx, std::vector<std::uint8_t>(static_cast<std::size_t>(sidePx * sidePx * 4))};
  const double scale = iconScale(ball, sidePx, frame.marginOfSide);
  const int samples = samplesPerAxis * samplesPerAxis;
  const double half = sidePx / 2.0;
  for (int j = 0; j < sidePx; ++j) {
    for (int i = 0; i < sidePx; ++i) {
      // Sums of premultiplied colour and of coverage over the samples.
      double red = 0, green = 0, blue = 0, covered = 0;
      for (int b = 0; b < samplesPerAxis; ++b) {
        const double sy = ((j + (b + 0.5) / samplesPerAxis - half) / scale) / pixelAspect + ball.heightPx / 2.0;
        for (int a = 0; a < samplesPerAxis; ++a) {
          const double sx = (i + (a + 0.5) / samplesPerAxis - half) / scale + ball.widthPx / 2.0;
          const int x = static_cast<int>(std::floor(sx)), y = static_cast<int>(std::floor(sy));
          if (x < 0 || y < 0 || x >= ball.widthPx || y >= ball.heightPx || ball.at(x, y) < 0) continue;
          const png::Rgb& rgb = png::screenPalette[static_cast<std::size_t>(ball.at(x, y))];
          red += rgb.red, green += rgb.green, blue += rgb.blue, covered += 1;
        }
      }
      // Samples off the ball show the background, if there is one.
      if (frame.background >= 0) {
        const png::Rgb& under = png::screenPalette[static_cast<std::size_t>(frame.background)];
        const double uncovered = samples - covered;
        red += under.red * uncovered, green += under.green * uncovered, blue += under.blue * uncovered;
        covered = samples;
      }
      std::uint8_t* pixel = &icon.bytes[static_cast<std::size_t>((j * sidePx + i) * 4)];
      if (covered == 0) continue;
      pixel[0] = static_cast<std::uint8_t>(std::lround(red / covered));
      pixel[1] = static_cast<std::uint8_t>(std::lround(green / covered));
      pixel[2] = static_cast<std::uint8_t>(std::lround(blue / covered));
      pixel[3] = static_cast<std::uint8_t>(std::lround(255.0 * covered / samples));
    }
  }
  return icon;
}

std::string iconSvg(const BallPicture& ball) {
  // One path per colour, one rectangle per run of that colour in a row, in screen pixels; the
  // group's transform gives them their 4:3 shape and places them as the PNGs do.
  std::map<int, std::string> paths;
  for (int y = 0; y < ball.heightPx; ++y) {
    for (int x = 0; x < ball.widthPx;) {
      const int colour = ball.at(x, y);
      int end = x + 1;
      while (end < ball.widthPx && ball.at(end, y) == colour) ++end;
      if (colour >= 0) {
        paths[colour] += "M" + std::to_string(x) + " " + std::to_string(y) + "h" + std::to_string(end - x) + "v1h-" +
                         std::to_string(end - x) + "z";
      }
      x = end;
    }
  }
  const double scale = iconScale(ball, svgSide);
  char transform[160];
  std::snprintf(transform, sizeof transform, "matrix(%.4f 0 0 %.4f %.4f %.4f)", scale, scale * pixelAspect,
                svgSide / 2.0 - scale * ball.widthPx / 2.0, svgSide / 2.0 - scale * pixelAspect * ball.heightPx / 2.0);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<!-- generated by ballIcon (tools/ballIcon): ball " + std::string(1, iconBallLetter) +
         " of the start-up screen; do not edit -->\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(svgSide) + "\" height=\"" +
         std::to_string(svgSide) + "\" viewBox=\"0 0 " + std::to_string(svgSide) + " " + std::to_string(svgSide) + "\">\n";
  svg += "  <g transform=\"" + std::string(transform) + "\" shape-rendering=\"crispEdges\">\n";
  for (const auto& [colour, path] : paths) svg += "    <path fill=\"" + hexColour(colour) + "\" d=\"" + path + "\"/>\n";
  svg += "  </g>\n</svg>\n";
  return svg;
}

std::string windowIconSource(const RgbaImage& icon) {
  std::string source =
      "// generated by ballIcon (tools/ballIcon): ball " + std::string(1, iconBallLetter) +
      " of the start-up screen, the picture of the\n// installed icons; do not edit\n"
      "#include \"platform/sdl/windowIcon.h\"\n\n"
      "const std::array<std::uint32_t, windowIconSidePx * windowIconSidePx> windowIconArgb = {\n";
  const std::size_t pixels = icon.bytes.size() / 4;
  for (std::size_t p = 0; p < pixels; ++p) {
    const std::uint8_t* rgba = &icon.bytes[p * 4];
    const std::uint32_t argb = (std::uint32_t{rgba[3]} << 24) | (std::uint32_t{rgba[0]} << 16) |
                               (std::uint32_t{rgba[1]} << 8) | rgba[2];
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X,", argb);
    source += (p % 8 == 0 ? "    " : " ") + std::string(text) + (p % 8 == 7 || p + 1 == pixels ? "\n" : "");
  }
  return source + "};\n";
}
