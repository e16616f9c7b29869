/*
 * Conversion between Real and its 10-byte extended form is checked against the bytes the value
 * holds in memory, for edge values and 200000 random patterns, in both directions. Patterns no
 * value can hold (infinities, NaNs, pseudo-infinities, unnormals) must decode to empty. Trunc and
 * Round must convert to 64-bit integers, saturating at the range ends. Round must send halves to
 * the even neighbour under every floating-point rounding mode. InMemory and FromMemory copy those
 * 10 bytes, and MakeBytes builds a pattern from sign, exponent and significand.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "settings/Extended.h"

namespace vellora {
namespace {

// On x86 the first 10 bytes of a long double in memory are the 80-bit form, which makes memory
// an independent reference for the arithmetic encoding.
ExtendedBytes InMemory(Real value) {
  ExtendedBytes bytes;
  std::memcpy(bytes.data(), &value, bytes.size());
  return bytes;
}

Real FromMemory(const ExtendedBytes& bytes) {
  Real value = 0;
  std::memcpy(&value, bytes.data(), bytes.size());
  return value;
}

// The layout is little-endian: eight significand bytes, low first, then a 16-bit word with the
// sign in its top bit and the 15-bit biased exponent below. For example, 1.0 is exponent 0x3FFF
// with significand kIntegerBit.
ExtendedBytes MakeBytes(bool negative, int exponent, std::uint64_t significand) {
  ExtendedBytes bytes;
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(significand >> (8 * i));
  const int signAndExponent = (negative ? 0x8000 : 0) | exponent;
  bytes[8] = static_cast<std::uint8_t>(signAndExponent);
  bytes[9] = static_cast<std::uint8_t>(signAndExponent >> 8);
  return bytes;
}

// This is the explicit integer bit at the top of the significand. Normal numbers have it set and
// denormals have it clear.
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

TEST(ExtendedBytesTest, EdgeValuesMatchMemoryBothWays) {
  using Limits = std::numeric_limits<Real>;
  const struct {
    const char* why;
    Real value;
  } rows[] = {
      {"zero has all bits clear", 0.0L},
      {"negative zero keeps only its sign", -0.0L},
      {"one has the integer bit and the bias", 1.0L},
      {"a fraction needs every significand bit", -0.1L},
      {"largest finite value", Limits::max()},
      {"most negative finite value", Limits::lowest()},
      {"smallest normal value", Limits::min()},
      {"largest denormal lies just below the smallest normal", std::nextafter(Limits::min(), 0.0L)},
      {"smallest denormal", Limits::denorm_min()},
      {"negative denormal", -3 * Limits::denorm_min()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(ToExtendedBytes(row.value), InMemory(row.value));
    // Comparing bytes instead of values keeps -0 apart from 0, which an equality test on Real
    // would treat as equal.
    const std::optional<Real> decoded = FromExtendedBytes(InMemory(row.value));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(InMemory(*decoded), InMemory(row.value));
  }
}

TEST(ExtendedBytesTest, RandomValuesRoundTripAndMatchMemory) {
  // The fixed seed makes a failing pattern repeatable, and the trace prints its fields.
  std::mt19937_64 random(20240611);
  // Exponents stop at 0x7FFE because 0x7FFF holds only infinities and NaNs, which the test further
  // down covers.
  std::uniform_int_distribution<int> exponents(0, 0x7FFE);
  std::uniform_int_distribution<int> nearEdges(0, 70);
  for (int i = 0; i < 200000; ++i) {
    const bool negative = (random() & 1) != 0;
    // A third of the exponents sit near the denormal range or the overflow threshold, where
    // the encoding changes form or runs out of room.
    int exponent = exponents(random);
    if (i % 3 == 1) exponent = nearEdges(random);
    if (i % 3 == 2) exponent = 0x7FFE - nearEdges(random);
    std::uint64_t significand = random();
    // Exponent 0 is a denormal, so the integer bit is cleared; any other exponent gets it set.
    // Every generated pattern is therefore a canonical finite value whose encoding must come back
    // byte for byte.
    significand = exponent == 0 ? significand & ~kIntegerBit : significand | kIntegerBit;
    const ExtendedBytes bytes = MakeBytes(negative, exponent, significand);
    const Real value = FromMemory(bytes);
    SCOPED_TRACE(testing::Message() << "exponent " << exponent << " significand " << std::hex
                                    << significand << " negative " << negative);
    ASSERT_EQ(ToExtendedBytes(value), bytes);
    const std::optional<Real> decoded = FromExtendedBytes(bytes);
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(InMemory(*decoded), bytes);
  }
}

// Exponent 0x7FFF, or a nonzero exponent with the integer bit clear, describes no finite value, so
// decoding must give empty.
TEST(ExtendedBytesTest, ValuesNoOptionCanHoldDecodeEmpty) {
  const struct {
    const char* why;
    ExtendedBytes bytes;
  } rows[] = {
      {"infinity", MakeBytes(false, 0x7FFF, kIntegerBit)},
      {"negative infinity", MakeBytes(true, 0x7FFF, kIntegerBit)},
      {"quiet NaN", MakeBytes(true, 0x7FFF, kIntegerBit | kIntegerBit >> 1)},
      {"signalling NaN", MakeBytes(false, 0x7FFF, kIntegerBit | 1)},
      {"pseudo-infinity lacks the integer bit", MakeBytes(false, 0x7FFF, 0)},
      {"unnormal: an exponent without the integer bit", MakeBytes(false, 0x3FFF, 1)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_FALSE(FromExtendedBytes(row.bytes).has_value());
  }
}

TEST(ExtendedBytesTest, InfinitiesAndNaNsEncodeAsUnreadableBytes) {
  const Real infinity = std::numeric_limits<Real>::infinity();
  EXPECT_EQ(ToExtendedBytes(-infinity), InMemory(-infinity));
  // A NaN still encodes, but to bytes that decoding then rejects.
  const ExtendedBytes nan = ToExtendedBytes(std::numeric_limits<Real>::quiet_NaN());
  EXPECT_FALSE(FromExtendedBytes(nan).has_value());
}

// A pseudo-denormal has exponent 0 with the integer bit set. It is read as significand × 2^(1 −
// 16383 − 63) = significand × 2^-16445, the same scale as a denormal.
TEST(ExtendedBytesTest, PseudoDenormalReadsAsItsValue) {
  const std::optional<Real> value = FromExtendedBytes(MakeBytes(false, 0, kIntegerBit | 5));
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(*value, std::ldexp(static_cast<Real>(kIntegerBit | 5), -16445));
}

// The table covers truncation toward zero, and 2^53 + 1.5, which extended precision holds but
// double would not. It also covers 2^63 − 1, which is exact in a 64-bit significand, saturation
// beyond either end of the int64 range, and NaN giving 0.
TEST(ExtendedTest, TruncDropsTheFractionTowardZeroAndSaturates) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  const struct {
    const char* why;
    Real value;
    std::int64_t expected;
  } rows[] = {
      {"positive fraction", 2.99L, 2},
      {"negative fraction goes up, not down", -2.99L, -2},
      {"just below one", std::nextafter(1.0L, 0.0L), 0},
      {"extended precision keeps what double would round up", 9007199254740993.5L,
       9007199254740993},
      {"most negative 64-bit value is exact", -9223372036854775808.0L, kMin},
      {"largest value below 2^63", 9223372036854775807.0L, kMax},
      {"beyond the 64-bit range", 1e30L, kMax},
      {"below the 64-bit range", -1e30L, kMin},
      {"NaN", std::numeric_limits<Real>::quiet_NaN(), 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(Trunc(row.value), row.expected);
  }
}

TEST(ExtendedTest, RoundSendsHalvesToTheEvenNeighbourInEveryRoundingMode) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  const struct {
    const char* why;
    Real value;
    std::int64_t expected;
  } rows[] = {
      {"half of zero stays at zero", 0.5L, 0},
      {"1.5 goes up to 2", 1.5L, 2},
      {"2.5 goes down to 2", 2.5L, 2},
      {"negative half", -0.5L, 0},
      {"negative 1.5 goes to -2", -1.5L, -2},
      {"252.5 goes down to 252", 252.5L, 252},
      {"253.5 goes up to 254", 253.5L, 254},
      {"one ulp above a half rounds up", std::nextafter(0.5L, 1.0L), 1},
      {"one ulp below a half rounds down", std::nextafter(0.5L, 0.0L), 0},
      {"one ulp above an even half rounds up", std::nextafter(2.5L, 3.0L), 3},
      {"one ulp below an odd half rounds down", std::nextafter(1.5L, 0.0L), 1},
      {"negative one ulp beyond an even half", -std::nextafter(2.5L, 3.0L), -3},
      {"a double zoom factor divides to just above the half", 303 / AsDouble(1.2L), 253},
      {"the same division in double lands on the half", 303 / 1.2, 252},
      {"halves keep working where the ulp is one half", 4611686018427387905.5L,
       4611686018427387906},
      {"a half that rounds past 2^63 saturates", 9223372036854775807.5L, kMax},
  };
  // The saved mode is restored at the end, so later tests run under the rounding mode they started
  // with.
  const int savedMode = std::fegetround();
  for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    // A nonzero return means the mode was not set, and the rows would not test it.
    ASSERT_EQ(std::fesetround(mode), 0);
    for (const auto& row : rows) {
      SCOPED_TRACE(testing::Message() << row.why << " (rounding mode " << mode << ")");
      EXPECT_EQ(Round(row.value), row.expected);
    }
  }
  std::fesetround(savedMode);
}

}  // namespace
}  // namespace vellora
