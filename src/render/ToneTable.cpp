#include "render/ToneTable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "render/ToneKernels.h"

namespace vellora {
namespace {

// The 16-bit lanes of the vector code: a product or sum keeps its low 16 bits.
std::uint16_t Low16(std::int64_t value) { return static_cast<std::uint16_t>(value); }
std::int16_t Signed16(std::int64_t value) { return static_cast<std::int16_t>(Low16(value)); }

// c * Slope + Offset is c * (whole * 65536 + fraction) + high * 65536 + low: its high half is
// the high half of c * fraction, c * whole and high, and a carry where the low half of
// c * fraction and low pass 65536, which the lanes find by comparing the low half with
// 65535 - low as signed numbers after turning over their top bits.
std::uint8_t ByLine(const ToneTable& table, std::uint8_t c) {
  const std::int64_t fraction = table.Slope & 0xFFFF;
  const std::int64_t whole = table.Slope >> 16;
  const std::int64_t low = table.Offset & 0xFFFF;
  const std::int64_t high = table.Offset >> 16;
  const std::uint16_t lowProduct = Low16(c * fraction);
  const std::uint16_t highHalf = Low16(Low16(c * fraction >> 16) + Low16(c * whole) + Low16(high));
  const bool carry = Signed16(lowProduct ^ 0x8000) > Signed16((0xFFFF - low) ^ 0x8000);
  return static_cast<std::uint8_t>(std::clamp<int>(Signed16(highHalf + carry), 0, 255));
}

// N / 100 rounded to the nearest with halves to even is (N + 49 + odd) / 100, with odd the
// lowest bit of N / 100.
std::uint8_t ByHundredths(const ToneTable& table, std::uint8_t c) {
  const auto hundredth = [](std::uint16_t n) {
    return static_cast<std::uint16_t>((n * kHundredthsFactor >> 16) >> kHundredthsShift);
  };
  const std::uint16_t n = Low16(Low16(c * table.Slope) + table.Offset);
  return static_cast<std::uint8_t>(hundredth(Low16(n + (hundredth(n) & 1) + 49)));
}

// The byte of c by the table's arithmetic, step by step as the vector code works it in 16-bit
// lanes.
std::uint8_t ToneByArithmetic(const ToneTable& table, std::uint8_t c) {
  switch (table.Arithmetic) {
    case ToneArithmetic::Line:
      return ByLine(table, c);
    case ToneArithmetic::Hundredths:
      return ByHundredths(table, c);
    case ToneArithmetic::Lookup:
      break;
  }
  return table[c];
}

bool ArithmeticGivesTheTable(const ToneTable& table) {
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (ToneByArithmetic(table, byte) != table[byte]) return false;
  }
  return true;
}

// The smallest offset for which floor((c * slope + offset) / 65536) gives every entry, where a
// 0 may come from anything below 65536 and a 255 from anything from 255 * 65536 on; none when
// the entries leave no offset.
bool FitOffset(ToneTable& table, std::int64_t slope) {
  constexpr std::int64_t kOne = 65536;
  constexpr std::int64_t kFar = std::int64_t{1} << 40;
  std::int64_t least = -kFar;
  std::int64_t most = kFar;
  for (std::int64_t c = 0; c < 256; ++c) {
    const std::int64_t byte = table[static_cast<std::size_t>(c)];
    if (byte > 0) least = std::max(least, byte * kOne - slope * c);
    if (byte < 255) most = std::min(most, (byte + 1) * kOne - 1 - slope * c);
  }
  if (least > most) return false;
  const std::int64_t offset = least > -kFar ? least : most;
  if (offset < std::numeric_limits<std::int32_t>::min() ||
      offset > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  table.Slope = static_cast<std::int32_t>(slope);
  table.Offset = static_cast<std::int32_t>(offset);
  return true;
}

// Slopes around the formula's, in 65536ths, nearest first.
void FindLine(ToneTable& table, double slope) {
  constexpr std::int64_t kSteepest = std::int64_t{1} << 23;
  const std::int64_t nearest = std::llround(slope * 65536);
  table.Arithmetic = ToneArithmetic::Line;
  for (std::int64_t step = 0; step <= 64; ++step) {
    for (const std::int64_t candidate : {nearest + step, nearest - step}) {
      if (candidate >= 0 && candidate < kSteepest && FitOffset(table, candidate) &&
          ArithmeticGivesTheTable(table)) {
        return;
      }
    }
  }
  table = {table.Bytes};
}

}  // namespace

// 255 * v after brightness is N / 100 with the integer N = c * (100 + B) for a brightness B below
// 0 and c * (100 - B) + 255 * B otherwise, so that the halves of a contrast of 0 are exact
// halves; other contrasts make irrational slopes, worked in doubles, with no exact halves but
// that of a contrast of -100, whose slope 0 leaves 127.5 exact too.
ToneTable MakeToneTable(int brightness, int contrast) {
  const int b = std::clamp(brightness, kToneBrightnessMin, kToneBrightnessMax);
  const int c = std::clamp(contrast, kToneContrastMin, kToneContrastMax);
  const double slope = std::tan((c / 100.0 + 1) * std::numbers::pi / 4);
  const int perByte = b < 0 ? 100 + b : 100 - b;
  const int base = b < 0 ? 0 : 255 * b;
  ToneTable table;
  for (int byte = 0; byte < 256; ++byte) {
    const int hundredths = byte * perByte + base;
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
    table.Bytes[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(out);
  }
  if (c == 0) {
    table.Arithmetic = ToneArithmetic::Hundredths;
    table.Slope = perByte;
    table.Offset = base;
    if (!ArithmeticGivesTheTable(table)) table = {table.Bytes};
  } else {
    FindLine(table, perByte * slope / 100);
  }
  return table;
}

namespace {

void ApplyPlain(std::uint32_t* pixels, std::size_t count, const ToneTable& table) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t pixel = pixels[i];
    pixels[i] = (pixel & 0xFF000000u) | std::uint32_t{table[pixel >> 16 & 0xFF]} << 16 |
                std::uint32_t{table[pixel >> 8 & 0xFF]} << 8 | table[pixel & 0xFF];
  }
}

const ToneKernels& KernelsFor(SimdLevel level) {
#ifdef VELLORA_X86
  if (level == SimdLevel::Avx2) return kToneKernelsAvx2;
  if (level == SimdLevel::Sse2) return kToneKernelsSse2;
#endif
  static_cast<void>(level);
  return kToneKernelsPlain;
}

}  // namespace

const ToneKernels kToneKernelsPlain = {ApplyPlain};

void ApplyToneTable(PixelRows rows, const ToneTable& table, SimdLevel level) {
  KernelsFor(level).Apply(rows.Pixels().data(), rows.Pixels().size(), table);
}

}  // namespace vellora
