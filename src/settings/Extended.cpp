#include "settings/Extended.h"

#include <cmath>
#include <limits>

namespace vellora {

namespace {

constexpr int kExponentBias = 16383;
constexpr int kFractionBits = 63;  // below the explicit integer bit
constexpr int kSpecialExponent = 0x7FFF;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << kFractionBits;
// A denormal's significand counts units of 2^-16445: the smallest normal exponent, 1 - 16383,
// less the fraction bits.
constexpr int kDenormalScale = kExponentBias - 1 + kFractionBits;
constexpr Real kTwoTo63 = 9223372036854775808.0L;

// The caller passes an integral value; beyond the 64-bit range it saturates, and NaN gives 0,
// so that a corrupt value cannot make the conversion undefined.
std::int64_t SaturatedInt64(Real integral) {
  if (std::isnan(integral)) return 0;
  if (integral >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
  if (integral < -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(integral);
}

ExtendedBytes Pack(bool negative, int exponent, std::uint64_t significand) {
  ExtendedBytes bytes{};
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(significand >> (8 * i));
  const int signAndExponent = (negative ? 0x8000 : 0) | exponent;
  bytes[8] = static_cast<std::uint8_t>(signAndExponent);
  bytes[9] = static_cast<std::uint8_t>(signAndExponent >> 8);
  return bytes;
}

}  // namespace

std::int64_t Trunc(Real value) { return SaturatedInt64(std::trunc(value)); }

// The fraction left by truncation is exact in extended precision, so comparing it with one half
// decides the rounding without depending on the FPU rounding mode.
std::int64_t Round(Real value) {
  const Real whole = std::trunc(value);
  const Real fraction = std::fabs(value - whole);
  const Real step = std::signbit(value) ? -1.0L : 1.0L;
  Real rounded = whole;
  if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0)) rounded += step;
  return SaturatedInt64(rounded);
}

ExtendedBytes ToExtendedBytes(Real value) {
  const bool negative = std::signbit(value);
  if (std::isnan(value)) return Pack(negative, kSpecialExponent, kIntegerBit | kIntegerBit >> 1);
  if (std::isinf(value)) return Pack(negative, kSpecialExponent, kIntegerBit);
  const Real magnitude = std::fabs(value);
  if (magnitude < std::numeric_limits<Real>::min()) {
    return Pack(negative, 0, static_cast<std::uint64_t>(std::ldexp(magnitude, kDenormalScale)));
  }
  int exponent = 0;
  const Real fraction = std::frexp(magnitude, &exponent);  // in [0.5, 1)
  return Pack(negative, exponent - 1 + kExponentBias,
              static_cast<std::uint64_t>(std::ldexp(fraction, kFractionBits + 1)));
}

// Exponent 0 holds denormals (and pseudo-denormals, which read the same way). A non-zero
// exponent without the integer bit is an unnormal, which the FPU rejects like a NaN.
std::optional<Real> FromExtendedBytes(const ExtendedBytes& bytes) {
  std::uint64_t significand = 0;
  for (int i = 7; i >= 0; --i) significand = significand << 8 | bytes[i];
  const int signAndExponent = bytes[9] << 8 | bytes[8];
  const int exponent = signAndExponent & kSpecialExponent;
  if (exponent == kSpecialExponent) return std::nullopt;
  if (exponent != 0 && (significand & kIntegerBit) == 0) return std::nullopt;
  const int scale = exponent == 0 ? -kDenormalScale : exponent - kExponentBias - kFractionBits;
  const Real magnitude = std::ldexp(static_cast<Real>(significand), scale);
  return (signAndExponent & 0x8000) != 0 ? -magnitude : magnitude;
}

}  // namespace vellora
