#include "Patches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace vellora::fidelity {
namespace {

using Colour = std::array<double, 3>;

// A value from 0 to 1 for each point of a lattice, from a hash of its coordinates.
double LatticeValue(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^
                    static_cast<std::uint32_t>(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return (h & 0xFFFF) / 65535.0;
}

// Value noise: the lattice of `period` pixels, smoothly interpolated.
double Noise(double x, double y, double period, std::uint32_t seed) {
  const double u = x / period, v = y / period;
  const int ix = static_cast<int>(std::floor(u)), iy = static_cast<int>(std::floor(v));
  const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  const double fx = smooth(u - ix), fy = smooth(v - iy);
  const double top = LatticeValue(ix, iy, seed) * (1 - fx) + LatticeValue(ix + 1, iy, seed) * fx;
  const double bottom =
      LatticeValue(ix, iy + 1, seed) * (1 - fx) + LatticeValue(ix + 1, iy + 1, seed) * fx;
  return top * (1 - fy) + bottom * fy;
}

// Octaves of noise from coarse to a period of 2 pixels, the finer the fainter, as in the
// texture of a photograph; plus a disc with a sharp rim, as the edge of an object.
Colour Photograph(double x, double y) {
  double light = 0, amplitude = 0.5;
  for (double period = 32; period >= 2; period /= 2, amplitude /= 2) {
    light += amplitude * (Noise(x, y, period, 1) - 0.5);
  }
  const double warm = Noise(x, y, 24, 2) - 0.5, green = Noise(x, y, 24, 3) - 0.5;
  const double dx = x - 40, dy = y - 24;
  const double disc = dx * dx + dy * dy < 14 * 14 ? 0.25 : 0;
  const double l = 0.45 + light + disc;
  return {255 * (l + 0.3 * warm), 255 * (l + 0.2 * green), 255 * (l - 0.3 * warm)};
}

// A diagonal ramp between two colours with a soft radial vignette.
Colour Gradient(double x, double y) {
  const double t = (0.8 * x + 0.5 * y) / 80;
  const double r = std::hypot(x - 32, y - 32) / 64;
  const double vignette = 1 - 0.4 * r * r;
  return {vignette * (40 + 180 * t), vignette * (90 + 100 * t), vignette * (200 - 150 * t)};
}

}  // namespace

Bitmap32 RenderPatch(Patch patch, int width, int height, double zoom) {
  const int w = static_cast<int>(std::lround(width * zoom)),
            h = static_cast<int>(std::lround(height * zoom));
  Bitmap32 image(w, h);
  constexpr int kSamples = 4;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Colour sum{};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double px = (x + (sx + 0.5) / kSamples) / zoom,
                       py = (y + (sy + 0.5) / kSamples) / zoom;
          const Colour colour = patch == Patch::Gradient ? Gradient(px, py) : Photograph(px, py);
          for (int c = 0; c < 3; ++c) sum[c] += colour[c];
        }
      }
      std::uint32_t pixel = 0;
      for (int c = 0; c < 3; ++c) {
        const double level = std::clamp(sum[c] / (kSamples * kSamples), 0.0, 255.0);
        pixel = pixel << 8 | static_cast<std::uint32_t>(std::lround(level));
      }
      image.At(x, y) = pixel;
    }
  }
  return image;
}

}  // namespace vellora::fidelity
