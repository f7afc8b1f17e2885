#include "platform/web/keep/programState.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/web/keep/floatBits.h"
#include <vector>

namespace {

constexpr std::string_view wordLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";


// Bytes out: numbers as 7-bit groups, texts by their length.
class Writer {
 public:
  void number(std::uint64_t value) {
    while (value >= 128) {
      bytes += static_cast<char>(0x80 | (value & 127));
      value >>= 7;
    }
    bytes += static_cast<char>(value);
  }
  void field(const float& value) { number(bitsOf(value)); }
  void field(const std::int16_t& value) { number(static_cast<std::uint16_t>(value)); }
  void field(const std::string& text) {
    number(text.size());
    bytes += text;
  }
  template <class T, std::size_t n>
  void field(const std::array<T, n>& table) {
    for (const T& cell : table) field(cell);
  }
  std::string bytes;
};

// Bytes in, the same way; any read past the end or out of range makes the whole reading bad.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  std::uint64_t number() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (bytes_.empty()) break;
      const auto byte = static_cast<unsigned char>(bytes_.front());
      bytes_.remove_prefix(1);
      value |= std::uint64_t{byte & 127u} << shift;
      if (byte < 128) return value;
    }
    good_ = false;
    return 0;
  }
  void field(float& value) { value = floatOf(static_cast<std::uint32_t>(limited(0xffffffffu))); }
  void field(std::int16_t& value) { value = static_cast<std::int16_t>(static_cast<std::uint16_t>(limited(0xffffu))); }
  void field(std::string& text) {
    const std::uint64_t size = number();
    if (size > bytes_.size()) {
      good_ = false;
      return;
    }
    text.assign(bytes_.substr(0, size));
    bytes_.remove_prefix(size);
  }
  template <class T, std::size_t n>
  void field(std::array<T, n>& table) {
    for (T& cell : table) field(cell);
  }
  std::uint64_t limited(std::uint64_t most) {
    const std::uint64_t value = number();
    if (value > most) good_ = false;
    return value;
  }
  void fail() { good_ = false; }
  bool finished() const { return good_ && bytes_.empty(); }
  bool good() const { return good_; }

 private:
  std::string_view bytes_;
  bool good_ = true;
};

// Every field of the game state but the captured images, in one order for writing and reading.
// A field added to GameState and not here would be neither kept nor compared: the size below
// (as this platform's compilers lay the record out) changes with any new field, so that the
// build stops here until the field is added and the size brought up to date.
#if defined(__x86_64__) && defined(__GLIBCXX__) && !defined(_WIN32)
static_assert(sizeof(GameState) == 52424, "a field of GameState changed: write and read it in gameFields");
#endif
template <class Io, class State>
void gameFields(Io& io, State& s) {
  io.field(s.gameNo), io.field(s.weighNo), io.field(s.currentAnswer), io.field(s.oddLetterCode);
  io.field(s.heavyPick), io.field(s.puzzleReady), io.field(s.weighArmed), io.field(s.scaleLoaded);
  io.field(s.recordFrameDrawn), io.field(s.skipLogo), io.field(s.tiltLeft), io.field(s.tiltRight);
  io.field(s.markWritten), io.field(s.countText), io.field(s.ballsPerSide), io.field(s.slot);
  io.field(s.recordRowShift), io.field(s.recordColumnShift);
  io.field(s.answer), io.field(s.answerHeavyLight), io.field(s.playerBall), io.field(s.playerHeavyLight);
  io.field(s.weighCount), io.field(s.ballsLog), io.field(s.leftLog), io.field(s.rightLog);
  io.field(s.leftMarkLog), io.field(s.rightMarkLog), io.field(s.leftPan), io.field(s.rightPan);
  io.field(s.titleText), io.field(s.titleColour), io.field(s.frameColours);
  io.field(s.reviewLine), io.field(s.reviewGame), io.field(s.reviewRowShift), io.field(s.reviewColumnShift);
  io.field(s.reviewMarkShift), io.field(s.reviewShownInGame), io.field(s.keyBuffer), io.field(s.helpKey);
}

// Runs of equal values: the length of each run, then its value.
void writeRuns(Writer& out, const std::vector<unsigned>& values) {
  for (std::size_t i = 0; i < values.size();) {
    std::size_t end = i + 1;
    while (end < values.size() && values[end] == values[i]) ++end;
    out.number(end - i);
    out.number(values[i]);
    i = end;
  }
}
void readRuns(Reader& in, std::vector<unsigned>& values, std::uint64_t most) {
  std::size_t i = 0;
  while (i < values.size() && in.good()) {
    const std::uint64_t run = in.number();
    const auto value = static_cast<unsigned>(in.limited(most));
    if (run == 0 || run > values.size() - i) return in.fail();
    for (std::uint64_t k = 0; k < run; ++k) values[i + k] = value;
    i += run;
  }
  if (i < values.size()) in.fail();
}

unsigned cellOf(const TextCell& cell) { return cell.character | (unsigned{cell.colour} << 8); }
void setCell(TextCell& cell, unsigned value) {
  cell.character = static_cast<unsigned char>(value & 255);
  cell.colour = static_cast<std::uint8_t>(value >> 8);
}

// The screen as it differs from `over` (none: a blank screen): the pixels and text cells as runs
// of their differences (mostly none), the cursor, text colour and pen as they are.
void writeScreen(Writer& out, const Screen& screen, const Screen* over) {
  const Framebuffer& shown = screen.framebuffer();
  std::vector<unsigned> pixels(shown.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = shown[i] ^ (over ? over->framebuffer()[i] : 0u);
  writeRuns(out, pixels);
  std::vector<unsigned> cells;
  cells.reserve(textRows * textColumns);
  for (int row = 1; row <= textRows; ++row) {
    for (int column = 1; column <= textColumns; ++column) {
      cells.push_back(cellOf(screen.cell(row, column)) ^ (over ? cellOf(over->cell(row, column)) : cellOf(TextCell{})));
    }
  }
  writeRuns(out, cells);
  out.number(static_cast<std::uint64_t>(screen.cursorRow()));
  out.number(static_cast<std::uint64_t>(screen.cursorColumn()));
  out.number(static_cast<std::uint64_t>(screen.textColour()));
  const DrawState& pen = screen.drawState();
  out.number(static_cast<std::uint64_t>(pen.penX));
  out.number(static_cast<std::uint64_t>(pen.penY));
  out.number(pen.colour);
  out.number(static_cast<std::uint64_t>(pen.turnDegrees));
  out.number((pen.turned ? 1u : 0u) | (pen.blindNext ? 2u : 0u) | (pen.stayNext ? 4u : 0u));
}

// What `screen` shows, into `copy` (Screen::snapshot gives it by value, on the stack).
void copyScreen(const Screen& screen, ScreenSnapshot& copy) {
  copy.pixels = screen.framebuffer();
  for (int row = 1; row <= textRows; ++row) {
    for (int column = 1; column <= textColumns; ++column) {
      copy.cells[static_cast<std::size_t>((row - 1) * textColumns + column - 1)] = screen.cell(row, column);
    }
  }
  copy.cursorRow = screen.cursorRow();
  copy.cursorColumn = screen.cursorColumn();
  copy.textColour = screen.textColour();
  copy.draw = screen.drawState();
}

// Reads what writeScreen wrote over the screen `screen` holds.
bool readScreen(Reader& in, ScreenSnapshot& screen) {
  std::vector<unsigned> pixels(screen.pixels.size());
  readRuns(in, pixels, 15);
  for (std::size_t i = 0; i < pixels.size(); ++i) screen.pixels[i] = static_cast<std::uint8_t>(screen.pixels[i] ^ pixels[i]);
  std::vector<unsigned> cells(screen.cells.size());
  readRuns(in, cells, 0xfff);
  for (std::size_t i = 0; i < cells.size(); ++i) setCell(screen.cells[i], cellOf(screen.cells[i]) ^ cells[i]);
  screen.cursorRow = static_cast<int>(in.limited(textRows));
  screen.cursorColumn = static_cast<int>(in.limited(textColumns + 1));
  screen.textColour = static_cast<int>(in.limited(15));
  DrawState& pen = screen.draw;
  pen.penX = static_cast<std::int64_t>(in.number());
  pen.penY = static_cast<std::int64_t>(in.number());
  pen.colour = static_cast<std::uint8_t>(in.limited(255));
  pen.turnDegrees = static_cast<int>(in.limited(360));
  const std::uint64_t flags = in.limited(7);
  pen.turned = (flags & 1) != 0;
  pen.blindNext = (flags & 2) != 0;
  pen.stayNext = (flags & 4) != 0;
  return in.good();
}

// What the routines made and the state record does not set: it must already agree.
std::string madeByTheRoutines(const Program& program) {
  Writer out;
  std::uint64_t images = 14695981039346656037ull;
  const auto add = [&](const Image& image) {
    const auto mix = [&](std::uint64_t value) { images = (images ^ value) * 1099511628211ull; };
    mix(static_cast<std::uint64_t>(image.widthPx));
    mix(static_cast<std::uint64_t>(image.heightPx));
    for (const std::uint8_t pixel : image.pixels) mix(pixel);
  };
  for (const Image& image : program.state.keyCapImage) add(image);
  for (const Image& image : program.state.keyLabelImage) add(image);
  add(program.state.logoImage);
  out.number(images);
  const KeyTraps& traps = program.display.traps();
  for (int n = 1; n <= KeyTraps::count; ++n) {
    const KeyTrap& trap = traps.trap(n);
    out.number((trap.armed ? 1u : 0u) | (trap.pending ? 2u : 0u) | (trap.held ? 4u : 0u));
  }
  out.number(program.display.keyQueued() ? 1 : 0);
  out.number(program.display.lineActive() ? 1 : 0);
  return out.bytes;
}

std::string toWord(std::string_view bytes) {
  std::string word;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (const char c : bytes) {
    buffer = (buffer << 8) | static_cast<unsigned char>(c);
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      word += wordLetters[(buffer >> bits) & 63];
    }
  }
  if (bits > 0) word += wordLetters[(buffer << (6 - bits)) & 63];
  return word;
}

std::optional<std::string> fromWord(std::string_view word) {
  std::string bytes;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (const char c : word) {
    const std::size_t value = wordLetters.find(c);
    if (value == std::string_view::npos) return std::nullopt;
    buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((buffer >> bits) & 255);
    }
  }
  return bytes;
}

}  // namespace

std::string writeProgramState(const Program& program, const Screen* over) {
  Writer out;
  gameFields(out, program.state);
  writeScreen(out, program.display, over);
  out.number(program.engine.boundaryCount());
  out.field(madeByTheRoutines(program));
  return toWord(out.bytes);
}

bool setProgramState(std::string_view text, Program& program) {
  const std::optional<std::string> bytes = fromWord(text);
  if (!bytes) return false;
  Reader in(*bytes);
  // Both on the heap: a screen is a quarter of a megabyte.
  auto state = std::make_unique<GameState>(program.state);  // the captured images stay as they are
  gameFields(in, *state);
  auto screen = std::make_unique<ScreenSnapshot>();
  copyScreen(program.display, *screen);
  readScreen(in, *screen);
  const std::uint64_t boundaries = in.number();
  std::string made;
  in.field(made);
  if (!in.finished() || made != madeByTheRoutines(program) || !program.engine.catchUpBoundaries(boundaries)) {
    return false;
  }
  program.state = std::move(*state);
  program.display.restore(*screen);
  return true;
}
