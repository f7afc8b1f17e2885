#pragma once
// A float's bits and back, for what the page writes down exactly (emscripten's C++ library has no
// std::bit_cast).

#include <cstdint>
#include <cstring>

inline std::uint32_t bitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}
inline float floatOf(std::uint32_t bits) {
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
