/*
 * Builds the benchmark pictures from a linear congruential generator with fixed seeds, so every
 * run works on the same pixels. Noise fills each pixel from two draws, and the desktop picture
 * tiles blocks from a 64-colour palette.
 */
#include "BenchImages.h"

#include <cstdint>

namespace vellora::bench {
namespace {

std::uint32_t NextRandom(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state;
}

}  // namespace

Bitmap32 NoiseImage(int width, int height) {
  Bitmap32 bitmap(width, height);
  std::uint32_t state = 20240601u;
  // The high bits of the generator: its low bits repeat with short periods.
  for (std::uint32_t& pixel : bitmap.Pixels()) {
    pixel = (NextRandom(state) >> 16) << 16 | NextRandom(state) >> 16;
  }
  return bitmap;
}

Bitmap32 DesktopImage(int width, int height) {
  std::uint32_t palette[64];
  std::uint32_t state = 20240602u;
  for (std::uint32_t& colour : palette) colour = 0xFF000000u | NextRandom(state) >> 8;
  Bitmap32 bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    // For example, pixel (40, 20) lies in block column 2 and block row 2, so it takes palette[(14
    // + 26) % 64], which is palette[40].
    for (int x = 0; x < width; ++x) bitmap.At(x, y) = palette[(x / 16 * 7 + y / 8 * 13) % 64];
  }
  return bitmap;
}

}  // namespace vellora::bench
