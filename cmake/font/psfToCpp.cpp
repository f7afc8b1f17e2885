// Developer tool: turns a gzip-compressed PSF1 console font with a Unicode table (8 pixels wide)
// into a C++ source holding one glyph per character byte. Byte c is mapped to Unicode code point
// c (Latin-1); bytes with no glyph in the font get a blank glyph.
//
// Usage: psfToCpp <font.psf.gz> <output.cpp>

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint8_t psf1Magic0 = 0x36;
constexpr std::uint8_t psf1Magic1 = 0x04;
constexpr std::uint8_t psf1Mode512 = 0x01;
constexpr std::uint8_t psf1ModeHasTable = 0x02;
constexpr std::uint16_t psf1Separator = 0xFFFF;
constexpr std::uint16_t psf1StartSequence = 0xFFFE;
constexpr int glyphHeight = 14;

bool readGzip(const char* path, std::vector<std::uint8_t>& out) {
  gzFile file = gzopen(path, "rb");
  if (!file) return false;
  std::array<std::uint8_t, 4096> chunk{};
  int got = 0;
  while ((got = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0) {
    out.insert(out.end(), chunk.begin(), chunk.begin() + got);
  }
  gzclose(file);
  return got == 0;
}

int fail(const std::string& message) {
  std::fprintf(stderr, "psfToCpp: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail("usage: psfToCpp <font.psf.gz> <output.cpp>");
  std::vector<std::uint8_t> data;
  if (!readGzip(argv[1], data)) return fail(std::string("cannot read ") + argv[1]);
  if (data.size() < 4 || data[0] != psf1Magic0 || data[1] != psf1Magic1) return fail("not a PSF1 font");
  const std::uint8_t mode = data[2];
  const int height = data[3];
  const std::size_t glyphCount = (mode & psf1Mode512) ? 512 : 256;
  if (height != glyphHeight) return fail("expected glyphs 14 pixels high");
  if (!(mode & psf1ModeHasTable)) return fail("the font has no Unicode table");
  const std::size_t glyphBytes = glyphCount * static_cast<std::size_t>(height);
  if (data.size() < 4 + glyphBytes) return fail("font file is truncated");

  // Unicode table: for each glyph, code points (16-bit little endian) up to 0xFFFF; code points
  // after 0xFFFE form sequences, which a single byte never needs.
  std::array<int, 256> glyphOfByte{};
  glyphOfByte.fill(-1);
  std::size_t at = 4 + glyphBytes;
  for (std::size_t glyph = 0; glyph < glyphCount && at + 1 < data.size(); ++glyph) {
    bool inSequence = false;
    while (at + 1 < data.size()) {
      const std::uint16_t code = static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8));
      at += 2;
      if (code == psf1Separator) break;
      if (code == psf1StartSequence) inSequence = true;
      if (!inSequence && code < 256 && glyphOfByte[code] < 0) glyphOfByte[code] = static_cast<int>(glyph);
    }
  }
  for (int c = 32; c <= 126; ++c) {
    if (glyphOfByte[static_cast<std::size_t>(c)] < 0) return fail("the font lacks a printable ASCII character");
  }

  std::ofstream out(argv[2]);
  out << "// generated from Lat15-VGA14.psf.gz by psfToCpp (cmake/font/psfToCpp.cpp); do not edit\n"
      << "// The 8x14 VGA console font of Debian's console-setup-linux package, which is in the public\n"
      << "// domain. cmake/font/README.md says how to make this file again.\n"
      << "#include <cstdint>\n\n"
      << "namespace font {\n"
      << "// One glyph of 14 rows per character byte (Latin-1), the top row first, bit 7 the left pixel.\n"
      << "extern const std::uint8_t glyphTable[256][14];\n"
      << "const std::uint8_t glyphTable[256][14] = {\n";
  for (std::size_t c = 0; c < 256; ++c) {
    out << "  {";
    const int glyph = glyphOfByte[c];
    for (int row = 0; row < height; ++row) {
      const unsigned bits = glyph < 0 ? 0u : data[4 + static_cast<std::size_t>(glyph) * height + static_cast<std::size_t>(row)];
      char text[8];
      std::snprintf(text, sizeof text, "0x%02x", bits);
      out << text << (row + 1 < height ? "," : "");
    }
    out << "},  // " << c << "\n";
  }
  out << "};\n}  // namespace font\n";
  return out ? 0 : fail("cannot write the output");
}
