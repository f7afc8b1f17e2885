// The key bar: the "F" caps and the seven labels are written on row 25, outlined, captured, and
// later put back with XOR at their own positions. The logo is made the same way.
#include <array>
#include <utility>

#include "program/shell/program.h"
#include "program/shell/routines.h"
#include "rules/screenPlaces.h"

namespace {

constexpr int barRow = 25;
constexpr int barTopPx = 336;
constexpr int barBottomPx = 348;
constexpr int noCap = -1;

constexpr std::array<Colour, 7> capColours{startKeyColour, weighKeyColour, reviewKeyColour, solveKeyColour,
                                            newKeyColour,   quitKeyColour,  helpKeyColour};

// One label as it is made on row 25: its cap, its text, its outline and the rectangle captured.
struct LabelMaking {
  int capXPx = noCap;  // where keyCapImage of the same number is put; the help label has none
  int textColumn = 0;
  Colour colour = Colour::Black;
  const char* text = "";
  LineEnd lineEnd = LineEnd::No;
  int boxLeftPx = 0;
  int boxRightPx = 0;
  int captureRightPx = 0;
  int captureTopPx = barTopPx;
};
constexpr std::array<LabelMaking, 7> labels{{
    {7, 3, startKeyColour, "1 START", LineEnd::Yes, 0, 78, 79, barTopPx},
    {104, 15, weighKeyColour, "2 WEIGH", LineEnd::No, 96, 174, 174, barTopPx},
    {199, 27, reviewKeyColour, "3 REVIEW", LineEnd::No, 192, 279, 279, barTopPx},
    {303, 40, solveKeyColour, "8 SOLVE", LineEnd::No, 292, 373, 373, barTopPx},
    {383, 50, newKeyColour, "9 N E W", LineEnd::No, 376, 455, 455, barTopPx + 2},
    {463, 60, quitKeyColour, "10 QUIT", LineEnd::No, 458, 533, 533, barTopPx},
    {noCap, 70, helpKeyColour, "F5 HELP ", LineEnd::Yes, 544, 620, 620, barTopPx},
}};

// Where the label images go on the finished screen, in the order they are put: the help label
// moves from the right end to the middle, and every label goes one pixel row higher.
struct LabelPlace {
  int image = 0;  // index into keyLabelImage
  int xPx = 0;
  int yPx = 0;
};
constexpr std::array<LabelPlace, 7> keyBarPlaces{{
    {0, 6, 335},
    {1, 95, 335},
    {2, 185, 335},
    {6, 285, 335},
    {3, 373, 335},
    {4, 464, 337},
    {5, 551, 335},
}};

}  // namespace

Sequence<> buildKeyCaps(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  for (std::size_t k = 0; k < capColours.size(); ++k) {
    co_await ops.setTextColour(capColours[k]);
    co_await ops.moveCursor(barRow, 1);
    co_await ops.writeText("F");
    Image cap = co_await ops.captureImage(0, barTopPx, 14, barBottomPx);
    state.keyCapImage[k] = std::move(cap);
    co_await ops.fillBox(0, barTopPx, 114, barBottomPx, Colour::Black);
  }
}

Sequence<> buildKeyLabels(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const LabelMaking label = labels[k];
    if (label.capXPx != noCap) co_await ops.putImage(label.capXPx, barTopPx, state.keyCapImage[k]);
    co_await ops.moveCursor(barRow, label.textColumn);
    co_await ops.setTextColour(label.colour);
    if (label.lineEnd == LineEnd::Yes) {
      co_await ops.writeLine(label.text);
    } else {
      co_await ops.writeText(label.text);
    }
  }
  for (const LabelMaking label : labels) {
    co_await ops.drawBox(label.boxLeftPx, barTopPx, label.boxRightPx, barBottomPx, label.colour);
  }
  // Erasing each top edge leaves the labels open at the top.
  for (const LabelMaking label : labels) {
    co_await ops.drawLine(label.boxLeftPx, barTopPx, label.boxRightPx, barTopPx, Colour::Black);
  }
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const LabelMaking label = labels[k];
    Image captured = co_await ops.captureImage(label.boxLeftPx, label.captureTopPx, label.captureRightPx, barBottomPx);
    state.keyLabelImage[k] = std::move(captured);
  }
}

Sequence<> captureLogo(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  co_await ops.setTextColour(Colour::Yellow);
  co_await ops.moveCursor(barRow, 2);
  co_await ops.writeLine("T K N");
  Image logo = co_await ops.captureImage(0, barTopPx, 60, barBottomPx);
  state.logoImage = std::move(logo);
}

Sequence<> putKeyBar(Program& program) {
  Steps& ops = program.ops;
  GameState& state = program.state;
  for (const LabelPlace place : keyBarPlaces) {
    co_await ops.putImage(place.xPx, place.yPx, state.keyLabelImage[static_cast<std::size_t>(place.image)]);
  }
}
