#pragma once

// Brightness and contrast of the glass's picture, as one table of 256 bytes that each colour
// byte is looked up in. With v = c / 255, b = brightness / 100 and
// s = tan((contrast / 100 + 1) * pi / 4): brightness makes v * (1 + b) of v when b < 0 and
// v * (1 - b) + b otherwise; contrast then makes (v - 0.5) * s + 0.5 of that; the byte is
// 255 * v clamped to 0..255, rounded to the nearest with halves to even. At a contrast of 0 the
// slope is exactly 1 and the table exact, so that 0 and 0 give every byte back. The table is the
// formula.

#include <array>
#include <cstdint>

#include "render/Bitmap32.h"

namespace vellora {

using ToneTable = std::array<std::uint8_t, 256>;

inline constexpr int kToneBrightnessMin = -100;
inline constexpr int kToneBrightnessMax = 100;
inline constexpr int kToneContrastMin = -100;
inline constexpr int kToneContrastMax = 99;

// The table of a brightness and a contrast in percent, each clamped to its range.
ToneTable MakeToneTable(int brightness, int contrast);

// Red, green and blue of every pixel looked up in the table; alpha stays.
void ApplyToneTable(PixelRows rows, const ToneTable& table);

}  // namespace vellora
