#pragma once

// Exact arithmetic on option values. Option values are 80-bit extended reals, as they are
// stored in the settings files, and "trunc" and "round" act on results computed in that
// precision. Double precision would round differently: round(303 / 1.2) is 253 here but 252
// in double, and hundreds of zoom factors shift a glass rectangle by one pixel somewhere.

#include <array>
#include <cfloat>
#include <cstdint>
#include <optional>

static_assert(LDBL_MANT_DIG == 64,
              "Vellora needs long double to be the x87 80-bit extended type (GCC or Clang on x86)");

namespace vellora {

using Real = long double;

// Truncation toward zero. Like Round, it saturates beyond the 64-bit range and gives 0 for NaN.
std::int64_t Trunc(Real value);

// Rounding to the nearest integer, halves to the even neighbour, whatever the FPU rounding mode.
std::int64_t Round(Real value);

// The zoom factor enters the geometry rounded to double precision.
inline Real AsDouble(Real value) { return static_cast<Real>(static_cast<double>(value)); }

// The 10 bytes of an 80-bit extended value in memory order: the significand from its lowest
// byte, then sign and exponent. Computed arithmetically, not by copying memory.
using ExtendedBytes = std::array<std::uint8_t, 10>;
ExtendedBytes ToExtendedBytes(Real value);

// Empty for infinities and NaNs, which no option can hold, and for unnormals (a non-zero
// exponent without the integer bit), which the FPU rejects as it does NaNs.
std::optional<Real> FromExtendedBytes(const ExtendedBytes& bytes);

}  // namespace vellora
