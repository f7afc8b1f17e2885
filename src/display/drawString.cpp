#include "display/drawString.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// The pen never leaves this square (in pixels), so its arithmetic cannot overflow however long
// a string walks in one direction.
constexpr std::int64_t penLimitUnits = std::int64_t{1} << 28;
constexpr int maxDigits = 4;

std::int64_t clampPen(std::int64_t units) { return std::clamp(units, -penLimitUnits, penLimitUnits); }

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

enum class NumberRead { Missing, Valid, Malformed };

struct Number {
  NumberRead read = NumberRead::Missing;
  int value = 0;
  bool signed_ = false;
};

// Reads the commands of one string and applies them to the pen.
//
// Malformed input: whatever cannot be read as a command is skipped and reading goes on with the
// next character. A character that is no command letter (or a "T" without "A") is dropped on
// its own; a command whose number is malformed (a sign without digits, five or more digits,
// all of which are consumed) or out of range (colour beyond 0..15, turn angle beyond 360), or
// an M without its comma or second number, does nothing. Lines may leave the screen; the
// receiver clips them, and the pen stays within penLimitUnits.
class CommandReader {
 public:
  CommandReader(std::string_view text, DrawState& state, const std::function<void(const PenLine&)>& drawLine)
      : text_(text), state_(state), drawLine_(drawLine) {}

  void run() {
    while (const std::optional<char> letter = next()) {
      switch (upper(*letter)) {
        case 'B': state_.blindNext = true; break;
        case 'N': state_.stayNext = true; break;
        case 'C': colour(); break;
        case 'T': turnAngle(); break;
        case 'M': absoluteMove(); break;
        case 'U': relativeMove(0, -1); break;
        case 'D': relativeMove(0, 1); break;
        case 'L': relativeMove(-1, 0); break;
        case 'R': relativeMove(1, 0); break;
        default: break;  // not a command: skipped
      }
    }
  }

 private:
  void skipBlanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  std::optional<char> peek() {
    skipBlanks();
    if (at_ >= text_.size()) return std::nullopt;
    return text_[at_];
  }
  std::optional<char> next() {
    const std::optional<char> c = peek();
    if (c) ++at_;
    return c;
  }

  Number number() {
    Number result;
    std::optional<char> c = peek();
    bool negative = false;
    if (c && (*c == '+' || *c == '-')) {
      negative = *c == '-';
      result.signed_ = true;
      ++at_;
      c = peek();
    }
    if (!c || !isDigit(*c)) {
      result.read = result.signed_ ? NumberRead::Malformed : NumberRead::Missing;
      return result;
    }
    int digits = 0;
    int value = 0;
    while ((c = peek()) && isDigit(*c)) {
      ++at_;
      if (++digits <= maxDigits) value = value * 10 + (*c - '0');
    }
    if (peek() == ';') ++at_;
    result.read = digits <= maxDigits ? NumberRead::Valid : NumberRead::Malformed;
    result.value = negative ? -value : value;
    return result;
  }

  void colour() {
    const Number n = number();
    if (n.read == NumberRead::Valid && n.value >= 0 && n.value <= 15) state_.colour = static_cast<std::uint8_t>(n.value);
  }

  void turnAngle() {
    const std::optional<char> a = peek();
    if (!a || upper(*a) != 'A') return;
    ++at_;
    const Number n = number();
    if (n.read != NumberRead::Valid || n.value < -360 || n.value > 360) return;
    state_.turned = true;
    state_.turnDegrees = n.value < 0 ? n.value + 360 : n.value;
  }

  void absoluteMove() {
    const Number x = number();
    if (x.read != NumberRead::Valid || peek() != ',') return;
    ++at_;
    const Number y = number();
    if (y.read != NumberRead::Valid) return;
    if (x.signed_) {
      const PenOffset offset = turnedOffset(state_, x.value, y.value);
      moveTo(state_.penX + offset.dxUnits, state_.penY + offset.dyUnits);
    } else {
      moveTo(std::int64_t{x.value} * DrawState::unitsPerPixel, std::int64_t{y.value} * DrawState::unitsPerPixel);
    }
  }

  void relativeMove(int unitX, int unitY) {
    const std::optional<char> after = peek();
    int length = 1;
    if (after && !isLetter(*after)) {
      const Number n = number();
      if (n.read == NumberRead::Malformed) return;
      if (n.read == NumberRead::Valid) length = n.value;
    }
    const PenOffset offset = turnedOffset(state_, unitX * length, unitY * length);
    moveTo(state_.penX + offset.dxUnits, state_.penY + offset.dyUnits);
  }

  void moveTo(std::int64_t xUnits, std::int64_t yUnits) {
    xUnits = clampPen(xUnits);
    yUnits = clampPen(yUnits);
    if (!state_.blindNext) {
      drawLine_(PenLine{penPixel(state_.penX), penPixel(state_.penY), penPixel(xUnits), penPixel(yUnits), state_.colour});
    }
    if (!state_.stayNext) {
      state_.penX = xUnits;
      state_.penY = yUnits;
    }
    state_.blindNext = false;
    state_.stayNext = false;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  DrawState& state_;
  const std::function<void(const PenLine&)>& drawLine_;
};

}  // namespace

PenOffset turnedOffset(const DrawState& state, double dxPx, double dyPx) {
  double x = dxPx;
  double y = dyPx;
  if (state.turned) {
    const double t = state.turnDegrees * std::numbers::pi / 180.0;
    x = dxPx * std::cos(t) + dyPx * std::sin(t) / aspectFactor;
    y = dyPx * std::cos(t) - dxPx * std::sin(t) * aspectFactor;
  }
  // nearbyint rounds halves to even in the default rounding mode.
  return PenOffset{static_cast<std::int64_t>(std::nearbyint(x * DrawState::unitsPerPixel)),
                   static_cast<std::int64_t>(std::nearbyint(y * DrawState::unitsPerPixel))};
}

int penPixel(std::int64_t units) {
  return static_cast<int>((clampPen(units) + DrawState::unitsPerPixel / 2) >> 8);  // floor: halves up
}

void runDrawCommands(std::string_view commands, DrawState& state, const std::function<void(const PenLine&)>& drawLine) {
  CommandReader(commands, state, drawLine).run();
}
