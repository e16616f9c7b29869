#include "render/ToneTable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vellora {

ToneTable MakeToneTable(int brightness, int contrast) {
  const double b = std::clamp(brightness, kToneBrightnessMin, kToneBrightnessMax) / 100.0;
  const int c = std::clamp(contrast, kToneContrastMin, kToneContrastMax);
  // tan(pi / 4) is a little below 1 in doubles.
  const double slope = c == 0 ? 1.0 : std::tan((c / 100.0 + 1) * std::numbers::pi / 4);
  ToneTable table;
  for (int byte = 0; byte < 256; ++byte) {
    double v = byte / 255.0;
    v = b < 0 ? v * (1 + b) : v * (1 - b) + b;
    v = (v - 0.5) * slope + 0.5;
    // Rounds to the nearest, halves to even, in the default rounding mode.
    table[static_cast<std::size_t>(byte)] =
        static_cast<std::uint8_t>(std::nearbyint(255 * std::clamp(v, 0.0, 1.0)));
  }
  return table;
}

void ApplyToneTable(PixelRows rows, const ToneTable& table) {
  for (std::uint32_t& pixel : rows.Pixels()) {
    pixel = (pixel & 0xFF000000u) | std::uint32_t{table[pixel >> 16 & 0xFF]} << 16 |
            std::uint32_t{table[pixel >> 8 & 0xFF]} << 8 | table[pixel & 0xFF];
  }
}

}  // namespace vellora
