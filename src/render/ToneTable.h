#pragma once

// Brightness and contrast of the glass's picture, as one table of 256 bytes that each colour
// byte is looked up in. With v = c / 255, b = brightness / 100 and
// s = tan((contrast / 100 + 1) * pi / 4): brightness makes v * (1 + b) of v when b < 0 and
// v * (1 - b) + b otherwise; contrast then makes (v - 0.5) * s + 0.5 of that; the byte is
// 255 * v clamped to 0..255, rounded to the nearest with halves to even. At a contrast of 0 the
// slope is exactly 1 and the table exact, so that 0 and 0 give every byte back. The table is the
// formula.
//
// The vector code works the bytes out where an arithmetic form gives every entry of the table,
// as a lookup per byte costs more than a few multiplies of sixteen bytes at once: the table finds
// its form when it is made and checks it then against all 256 entries, and keeps the lookup
// where none gives them all. So the bytes are always the table's.

#include <array>
#include <cstddef>
#include <cstdint>

#include "render/Bitmap32.h"
#include "render/SimdLevel.h"

namespace vellora {

enum class ToneArithmetic {
  Lookup,
  // The byte of c is floor((c * Slope + Offset) / 65536), limited to 0..255: the straight line
  // of a contrast other than 0. Slope lies in 0..2^23.
  Line,
  // N = c * Slope + Offset, at most 25500, and the byte is N / 100 rounded to the nearest with
  // halves to even: a contrast of 0, where N is 100 times the byte after brightness.
  Hundredths,
};

struct ToneTable {
  std::array<std::uint8_t, 256> Bytes{};
  ToneArithmetic Arithmetic = ToneArithmetic::Lookup;
  std::int32_t Slope = 0;
  std::int32_t Offset = 0;

  std::uint8_t operator[](std::size_t byte) const { return Bytes[byte]; }
};

inline constexpr int kToneBrightnessMin = -100;
inline constexpr int kToneBrightnessMax = 100;
inline constexpr int kToneContrastMin = -100;
inline constexpr int kToneContrastMax = 99;

// The table of a brightness and a contrast in percent, each clamped to its range.
ToneTable MakeToneTable(int brightness, int contrast);

// Red, green and blue of every pixel through the table, with the vector instructions of the
// level, which give the table's bytes; alpha stays.
void ApplyToneTable(PixelRows rows, const ToneTable& table, SimdLevel level = SupportedSimdLevel());

}  // namespace vellora
