#include "render/ToneTable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vellora {

// 255 * v after brightness is N / 100 with the integer N = c * (100 + B) for a brightness B below
// 0 and c * (100 - B) + 255 * B otherwise, so that the halves of a contrast of 0 are exact
// halves; other contrasts make irrational slopes, worked in doubles, with no exact halves but
// that of a contrast of -100, whose slope 0 leaves 127.5 exact too.
ToneTable MakeToneTable(int brightness, int contrast) {
  const int b = std::clamp(brightness, kToneBrightnessMin, kToneBrightnessMax);
  const int c = std::clamp(contrast, kToneContrastMin, kToneContrastMax);
  const double slope = std::tan((c / 100.0 + 1) * std::numbers::pi / 4);
  ToneTable table;
  for (int byte = 0; byte < 256; ++byte) {
    const int hundredths = b < 0 ? byte * (100 + b) : byte * (100 - b) + 255 * b;
    int out;
    if (c == 0) {
      const int whole = hundredths / 100;
      const int rest = hundredths % 100;
      out = whole + (rest > 50 || (rest == 50 && whole % 2 == 1) ? 1 : 0);
    } else {
      const double v = (hundredths - 12750) * slope / 100 + 127.5;
      // Rounds to the nearest, halves to even, in the default rounding mode.
      out = static_cast<int>(std::nearbyint(std::clamp(v, 0.0, 255.0)));
    }
    table[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(out);
  }
  return table;
}

// A lookup for each colour byte: gathers of AVX2 give no gain over the plain loads here.
void ApplyToneTable(PixelRows rows, const ToneTable& table) {
  for (std::uint32_t& pixel : rows.Pixels()) {
    pixel = (pixel & 0xFF000000u) | std::uint32_t{table[pixel >> 16 & 0xFF]} << 16 |
            std::uint32_t{table[pixel >> 8 & 0xFF]} << 8 | table[pixel & 0xFF];
  }
}

}  // namespace vellora
