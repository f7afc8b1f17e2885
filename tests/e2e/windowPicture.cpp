#include "windowPicture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

PixelRect rectOf(ScreenBox box) { return PixelRect{box.x0, box.y0, box.x1 - box.x0 + 1, box.y1 - box.y0 + 1}; }

constexpr std::uint32_t opaqueBlack = 0xFF000000u;
constexpr std::uint32_t notDrawn = 0;  // the scaler writes opaque pixels only

}  // namespace

bool readPpm(const char* path, Shot& shot) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> shot.widthPx >> shot.heightPx >> maxValue;
  in.get();
  if (!in || magic != "P6" || maxValue != 255 || shot.widthPx <= 0 || shot.heightPx <= 0) return false;
  shot.rgb.resize(static_cast<std::size_t>(shot.widthPx) * shot.heightPx * 3);
  in.read(reinterpret_cast<char*>(shot.rgb.data()), static_cast<std::streamsize>(shot.rgb.size()));
  return static_cast<bool>(in);
}

WindowPicture::WindowPicture(const Shot& shot)
    : widthPx_(shot.widthPx),
      argb_(static_cast<std::size_t>(shot.widthPx) * shot.heightPx, opaqueBlack) {
  scaler_.configure(fitViewport(shot.widthPx, shot.heightPx, 1 << 14));
}

void WindowPicture::draw(const Framebuffer& pixels, ScreenBox box) {
  scaler_.render(pixels, rectOf(box), argb_.data(), widthPx_);
}

template <typename Test>
std::vector<std::size_t> WindowPicture::probe(const Framebuffer& filled, ScreenBox box, Test test) {
  scratch_.resize(argb_.size(), notDrawn);
  const PixelRect drawn = scaler_.render(filled, rectOf(box), scratch_.data(), widthPx_);
  std::vector<std::size_t> chosen;
  for (int y = drawn.yPx; y < drawn.yPx + drawn.heightPx; ++y) {
    for (int x = drawn.xPx; x < drawn.xPx + drawn.widthPx; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * widthPx_ + x;
      if (test(scratch_[i])) chosen.push_back(i);
      scratch_[i] = notDrawn;
    }
  }
  return chosen;
}

std::vector<std::size_t> WindowPicture::onlyInside(ScreenBox box) {
  Framebuffer filled;
  filled.fill(15);
  for (int y = box.y0; y <= box.y1; ++y) {
    std::fill_n(filled.begin() + y * screenWidthPx + box.x0, box.x1 - box.x0 + 1, 0);
  }
  return probe(filled, box, [](std::uint32_t p) { return p == opaqueBlack; });
}

std::vector<std::size_t> WindowPicture::awayFrom(ScreenBox box) {
  const std::vector<std::size_t> near = probe(Framebuffer{}, box, [](std::uint32_t) { return true; });
  std::vector<bool> isNear(argb_.size(), false);
  for (const std::size_t i : near) isNear[i] = true;
  std::vector<std::size_t> chosen;
  for (std::size_t i = 0; i < argb_.size(); ++i) {
    if (!isNear[i]) chosen.push_back(i);
  }
  return chosen;
}

long WindowPicture::differing(const Shot& shot, const std::vector<std::size_t>& chosen) const {
  long count = 0;
  for (const std::size_t i : chosen) {
    const std::uint32_t want = argb_[i];
    const int channels[3] = {static_cast<int>((want >> 16) & 0xFF), static_cast<int>((want >> 8) & 0xFF),
                             static_cast<int>(want & 0xFF)};
    for (int c = 0; c < 3; ++c) {
      if (std::abs(channels[c] - shot.rgb[i * 3 + c]) > 2) {
        ++count;
        break;
      }
    }
  }
  return count;
}
