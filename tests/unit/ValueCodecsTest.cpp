/*
 * Checks the text codecs for settings values, one test per kind: booleans, 32-bit integers, reals,
 * colours, charsets, font pitches and sets of four numbers. Most tests run a table of rows through
 * an encoder and its decoder, tracing each row so that a failure names it, and expect nothing back
 * for text that does not parse. Reals are compared through Bits, byte for byte, so the sign of
 * zero and the last bit of rounding are both checked. Random decimals, and exact ties built digit
 * by digit by HalvesOfTheSmallestDenormal, are checked against the C library's strtold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "settings/ValueCodecs.h"

namespace vellora {
namespace {

// Copies only the first ten bytes of the value, matching the twenty hex digits of the encoded
// form, so two values compare by their stored bits: negative zero differs from zero here though
// the two compare equal as numbers, and any storage past the tenth byte is left out.
std::string Bits(Real value) {
  char bytes[10];
  std::memcpy(bytes, &value, sizeof bytes);
  return std::string(bytes, sizeof bytes);
}

// Words are read without regard to case, any integer is true unless it is zero, and an empty value
// is false; "T", "on", a fraction and a number past 32 bits read as nothing.
TEST(ValueCodecsTest, BooleansReadWordsAndNumbers) {
  EXPECT_EQ(EncodeBool(true), "TRUE");
  EXPECT_EQ(EncodeBool(false), "FALSE");
  const struct {
    const char* text;
    std::optional<bool> expected;
  } rows[] = {
      {"TRUE", true},       {"yes", true},         {"y", true},
      {"False", false},     {"NO", false},         {"n", false},
      {"1", true},          {"-7", true},          {"0", false},
      {"", false},          {"+0", false},         {"T", std::nullopt},
      {"on", std::nullopt}, {"1.0", std::nullopt}, {"99999999999", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(DecodeBool(row.text), row.expected);
  }
}

TEST(ValueCodecsTest, IntegersAreDecimalWithin32Bits) {
  const struct {
    const char* why;
    const char* text;
    std::optional<std::int32_t> expected;
  } rows[] = {
      {"plain", "300", 300},
      {"negative", "-12", -12},
      {"explicit plus", "+12", 12},
      {"leading zeros", "007", 7},
      {"an empty value is zero", "", 0},
      {"largest", "2147483647", 2147483647},
      {"smallest", "-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"one past the largest", "2147483648", std::nullopt},
      {"one past the smallest", "-2147483649", std::nullopt},
      {"far too many digits", "100000000000000000000000", std::nullopt},
      {"a sign alone", "-", std::nullopt},
      {"hexadecimal", "0x10", std::nullopt},
      {"a fraction", "1.5", std::nullopt},
      {"inner blank", "1 2", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(DecodeInt(row.text), row.expected);
  }
  // Each value survives encoding and decoding; the smallest 32-bit value is included because its
  // magnitude has no positive 32-bit counterpart.
  for (const std::int32_t value : {0, -1, 1234567, std::numeric_limits<std::int32_t>::min()}) {
    EXPECT_EQ(DecodeInt(EncodeInt(value)), value);
  }
  EXPECT_EQ(EncodeInt(-42), "-42");
}

// Encoding writes upper-case hex digits, and each row must also decode back to the same ten bytes,
// not merely to an equal number.
TEST(ValueCodecsTest, RealsUseTheTwentyDigitExtendedForm) {
  const struct {
    Real value;
    const char* text;
  } rows[] = {
      {300, "00000000000000960740"}, {400, "00000000000000C80740"},  {2.5L, "00000000000000A00040"},
      {1, "0000000000000080FF3F"},   {0.1L, "CDCCCCCCCCCCCCCCFB3F"}, {0, "00000000000000000000"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(EncodeReal(row.value), row.text);
    const std::optional<Real> decoded = DecodeReal(row.text);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(Bits(*decoded), Bits(row.value));
  }
  EXPECT_EQ(DecodeReal("cdccccccccccccccfb3f"), 0.1L) << "lower case";
  // Only the byte comparison can tell that the sign of zero survives the round trip.
  EXPECT_EQ(Bits(*DecodeReal(EncodeReal(-0.0L))), Bits(-0.0L));
}

// Text made only of hex digits is taken as the encoded form and must have exactly twenty of them,
// so "300" and "1e5" are refused rather than read as decimals. Any other text must be a whole
// decimal with an optional sign, point and exponent; infinities, NaNs and overflow read as
// nothing, while underflow reads as zero.
TEST(ValueCodecsTest, HandWrittenRealsReadAsDecimalsOrNotAtAll) {
  const struct {
    const char* why;
    const char* text;
    std::optional<Real> expected;
  } rows[] = {
      {"all hex digits of the wrong length", "300", std::nullopt},
      {"hex digits one short of the form", "0000000000000096074", std::nullopt},
      {"an exponent made of hex digits is still hex", "1e5", std::nullopt},
      {"empty", "", std::nullopt},
      {"decimal with a point", "300.5", 300.5L},
      {"negative with exponent", "-1.5E3", -1500},
      {"exponent with a sign", "25e-1", 2.5L},
      {"no digits before the point", ".25", 0.25L},
      {"no digits after the point", "+2.", 2},
      {"a decimal that is not exact in binary", "0.1", 0.1L},
      {"rounding up carries into the next power of two", "1.99999999999999999999999", 2},
      {"underflow reads as zero", "1e-5000", 0},
      {"overflow", "1e5000", std::nullopt},
      {"largest value still fits", "1.18973149535723176502e4932", std::numeric_limits<Real>::max()},
      {"comma is not a separator", "2,5", std::nullopt},
      {"two points", "1.2.3", std::nullopt},
      {"a point alone", ".", std::nullopt},
      {"exponent without digits", "1.5e", std::nullopt},
      {"hexadecimal float", "0x1p3", std::nullopt},
      {"infinity", "inf", std::nullopt},
      {"NaN", "-nan", std::nullopt},
      {"the extended form of infinity", "0000000000000080FF7F", std::nullopt},
      {"surrounding blanks", " 1.5", std::nullopt},
      {"trailing text", "1.5x", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(DecodeReal(row.text), row.expected);
  }
  // A decimal minus zero keeps its sign, as the byte comparison shows.
  EXPECT_EQ(Bits(*DecodeReal("-0.0")), Bits(-0.0L));
}

// The C library's strtold rounds correctly on this host and serves as the reference.
TEST(ValueCodecsTest, DecimalsRoundToTheNearestExtendedLikeTheCLibrary) {
  // The fixed seed makes the same 5000 strings on each run, so a failure repeats.
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> digitCount(1, 40);
  std::uniform_int_distribution<int> exponents(-5000, 5000);
  std::uniform_int_distribution<int> nearEdges(0, 40);
  std::uniform_int_distribution<int> digit(0, 9);
  for (int i = 0; i < 5000; ++i) {
    // Even passes get a minus sign, so both signs are covered.
    std::string text = (i % 2 == 0) ? "-" : "";
    const int count = digitCount(random);
    for (int d = 0; d < count; ++d) text += static_cast<char>('0' + digit(random));
    // The point goes before the last count / 2 digits: five digits "12345" become "123.45", and a
    // single digit gets the point at its end, as in "7.".
    text.insert(text.size() - static_cast<std::size_t>(count / 2), ".");
    // Every other exponent lands where denormals begin or where values overflow.
    int exponent = exponents(random);
    // Passes with i % 4 of 1 take exponents from -4960 to -4920, and those with 3 take exponents
    // from 4900 to 4940; the rest keep a uniform exponent from -5000 to 5000.
    if (i % 4 == 1) exponent = -4960 + nearEdges(random);
    if (i % 4 == 3) exponent = 4900 + nearEdges(random);
    text += "e" + std::to_string(exponent);
    SCOPED_TRACE(text);
    // Parsing the same text with strtold gives the expected value; on overflow it returns
    // infinity, which the branch below turns into an expected refusal.
    const Real expected = std::strtold(text.c_str(), nullptr);
    const std::optional<Real> decoded = DecodeReal(text);
    if (std::isinf(expected)) {
      EXPECT_FALSE(decoded.has_value());
    } else {
      ASSERT_TRUE(decoded.has_value());
      EXPECT_EQ(Bits(*decoded), Bits(expected));
    }
  }
}

// The exact decimal form of halves * 2^-16446, halves of the smallest denormal: with an odd
// count, the longest kind of tie.
std::string HalvesOfTheSmallestDenormal(std::uint32_t halves) {
  constexpr std::uint32_t kBase = 1000000000;
  std::vector<std::uint32_t> limbs{halves};  // halves * 5^16446 in base 10^9, lowest limb first
  // Since halves × 2^-16446 equals halves × 5^16446 × 10^-16446, multiplying by 5 that many times
  // gives the exact digits, and the exponent is appended at the end.
  for (int i = 0; i < 16446; ++i) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      // A limb is below 10^9 and the carry is below 5, so the product stays under 5 × 10^9 and
      // fits in 64 bits; the carry out is again below 5.
      const std::uint64_t product = std::uint64_t{limb} * 5 + carry;
      limb = static_cast<std::uint32_t>(product % kBase);
      carry = static_cast<std::uint32_t>(product / kBase);
    }
    // A carry left over after the highest limb becomes a new limb.
    if (carry != 0) limbs.push_back(carry);
  }
  // Only the highest limb is written without leading zeros; each lower one is padded to nine
  // digits, so a limb of 42 becomes "000000042".
  std::string text = std::to_string(limbs.back());
  for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
    const std::string part = std::to_string(*limb);
    text += std::string(9 - part.size(), '0') + part;
  }
  // For one half the digit string runs past eleven thousand digits, because 5^16446 has about
  // 16446 × 0.699 ≈ 11496 of them.
  return text + "e-16446";
}

TEST(ValueCodecsTest, TiesAreSettledByDigitsFarBeyondTheSignificand) {
  const Real smallest = std::numeric_limits<Real>::denorm_min();
  const std::string half = HalvesOfTheSmallestDenormal(1);
  std::string justAbove = half;
  // Appending "0001" to the digits multiplies the integer by 10^4 and adds 1. Raising the exponent
  // from 16446 to 16450 to match leaves the half plus 10^-16450, just above the tie.
  justAbove.insert(justAbove.find('e'), "0001");
  // find('e') + 2 skips "e-", so only the exponent's digits are replaced.
  justAbove.replace(justAbove.find('e') + 2, std::string::npos, "16450");
  const struct {
    const char* why;
    std::string text;
    Real expected;
  } rows[] = {
      {"an exact tie goes to the even zero", half, 0},
      {"a trailing 1 beyond eleven thousand digits breaks the tie upward", justAbove, smallest},
      {"a tie between one and two denormal steps goes to the even two",
       HalvesOfTheSmallestDenormal(3), 2 * smallest},
      {"a tie just above one goes to the even one",
       "1.0000000000000000000542101086242752217003726400434970855712890625", 1},
      {"the same tie and a little more goes up",
       "1.00000000000000000005421010862427522170037264004349708557128906250000001",
       std::nextafter(1.0L, 2.0L)},
      {"a tie above an odd significand goes up to the even one",
       "1.0000000000000000001626303258728256651011179201304912567138671875",
       1 + 2 * (std::nextafter(1.0L, 2.0L) - 1)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    // The leading plus sign puts the sign through the decoder, while strtold below reads the
    // unsigned text; both must give the expected value.
    const std::optional<Real> decoded = DecodeReal("+" + row.text);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, row.expected);
    EXPECT_EQ(*decoded, std::strtold(row.text.c_str(), nullptr));
  }
}

TEST(ValueCodecsTest, ColoursUseTheirNames) {
  // System colours are kSystem plus an index. Indices with a name encode as that name, and the
  // others encode as a plain decimal.
  constexpr Colour kSystem = -16777216;
  const struct {
    const char* name;
    Colour value;
  } rows[] = {
      {"clBlack", 0},
      {"clMaroon", 128},
      {"clGreen", 32768},
      {"clOlive", 32896},
      {"clNavy", 8388608},
      {"clPurple", 8388736},
      {"clTeal", 8421376},
      {"clGray", 8421504},
      {"clSilver", 12632256},
      {"clRed", 255},
      {"clLime", 65280},
      {"clYellow", 65535},
      {"clBlue", 16711680},
      {"clFuchsia", 16711935},
      {"clAqua", 16776960},
      {"clWhite", 16777215},
      {"clMoneyGreen", 12639424},
      {"clSkyBlue", 15780518},
      {"clCream", 15793151},
      {"clMedGray", 10789024},
      {"clNone", 536870911},
      {"clDefault", 536870912},
      {"clScrollBar", kSystem + 0},
      {"clBackground", kSystem + 1},
      {"clActiveCaption", kSystem + 2},
      {"clInactiveCaption", kSystem + 3},
      {"clMenu", kSystem + 4},
      {"clWindow", kSystem + 5},
      {"clWindowFrame", kSystem + 6},
      {"clMenuText", kSystem + 7},
      {"clWindowText", kSystem + 8},
      {"clCaptionText", kSystem + 9},
      {"clActiveBorder", kSystem + 10},
      {"clInactiveBorder", kSystem + 11},
      {"clAppWorkSpace", kSystem + 12},
      {"clHighlight", kSystem + 13},
      {"clHighlightText", kSystem + 14},
      {"clBtnFace", kSystem + 15},
      {"clBtnShadow", kSystem + 16},
      {"clGrayText", kSystem + 17},
      {"clBtnText", kSystem + 18},
      {"clInactiveCaptionText", kSystem + 19},
      {"clBtnHighlight", kSystem + 20},
      {"cl3DDkShadow", kSystem + 21},
      {"cl3DLight", kSystem + 22},
      {"clInfoText", kSystem + 23},
      {"clInfoBk", kSystem + 24},
      {"clHotLight", kSystem + 26},
      {"clGradientActiveCaption", kSystem + 27},
      {"clGradientInactiveCaption", kSystem + 28},
      {"clMenuHighlight", kSystem + 29},
      {"clMenuBar", kSystem + 30},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EncodeColour(row.value), row.name);
    EXPECT_EQ(DecodeColour(row.name), row.value);
  }
  // Names decode without regard to case. Values without a name encode as decimal and decode back
  // from it, while empty text, an unknown name and "$FF" read as nothing.
  EXPECT_EQ(DecodeColour("CLSKYBLUE"), 15780518);
  EXPECT_EQ(EncodeColour(123456), "123456");
  EXPECT_EQ(EncodeColour(kSystem + 25), "-16777191") << "index 25 has no name";
  EXPECT_EQ(DecodeColour("-16777191"), kSystem + 25);
  EXPECT_EQ(DecodeColour(""), std::nullopt);
  EXPECT_EQ(DecodeColour("clNope"), std::nullopt);
  EXPECT_EQ(DecodeColour("$FF"), std::nullopt);
}

TEST(ValueCodecsTest, CharsetsUseWindowsNamesOrBytes) {
  const struct {
    const char* name;
    std::int32_t value;
  } rows[] = {
      {"ANSI_CHARSET", 0},     {"DEFAULT_CHARSET", 1},      {"SYMBOL_CHARSET", 2},
      {"MAC_CHARSET", 77},     {"SHIFTJIS_CHARSET", 128},   {"HANGEUL_CHARSET", 129},
      {"JOHAB_CHARSET", 130},  {"GB2312_CHARSET", 134},     {"CHINESEBIG5_CHARSET", 136},
      {"GREEK_CHARSET", 161},  {"TURKISH_CHARSET", 162},    {"HEBREW_CHARSET", 177},
      {"ARABIC_CHARSET", 178}, {"BALTIC_CHARSET", 186},     {"RUSSIAN_CHARSET", 204},
      {"THAI_CHARSET", 222},   {"EASTEUROPE_CHARSET", 238}, {"OEM_CHARSET", 255},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EncodeCharset(row.value), row.name);
    EXPECT_EQ(DecodeCharset(row.name), row.value);
  }
  // As with colours, names decode without regard to case and an unnamed byte value travels as
  // decimal; values outside 0 to 255, and empty text, read as nothing.
  EXPECT_EQ(DecodeCharset("default_charset"), 1);
  EXPECT_EQ(EncodeCharset(100), "100");
  EXPECT_EQ(DecodeCharset("100"), 100);
  EXPECT_EQ(DecodeCharset("256"), std::nullopt) << "a charset is a byte";
  EXPECT_EQ(DecodeCharset("-1"), std::nullopt);
  EXPECT_EQ(DecodeCharset(""), std::nullopt);
}

TEST(ValueCodecsTest, PitchesUseTheirNames) {
  // Every pitch survives a round trip. Names decode without regard to case, and neither a number
  // nor an unknown name is read.
  for (const FontPitch pitch : {FontPitch::Default, FontPitch::Variable, FontPitch::Fixed}) {
    EXPECT_EQ(DecodePitch(EncodePitch(pitch)), pitch);
  }
  EXPECT_EQ(EncodePitch(FontPitch::Variable), "fpVariable");
  EXPECT_EQ(DecodePitch("FPFIXED"), FontPitch::Fixed);
  EXPECT_EQ(DecodePitch("1"), std::nullopt);
  EXPECT_EQ(DecodePitch("fpMono"), std::nullopt);
}

// Commas and blanks separate the numbers, and empty pieces are skipped. Each position that is
// missing or holds a bad number takes the fallback's value at the same index, so "1,x,3,4" gives
// 1, 20, 3, 4.
TEST(ValueCodecsTest, FourNumbersFallBackOnePositionAtATime) {
  EXPECT_EQ(EncodeFourNumbers({{-5, 0, 1280, -1}}), "-5,0,1280,-1");
  const FourNumbers fallback{{10, 20, 30, 40}};
  const struct {
    const char* why;
    const char* text;
    FourNumbers expected;
  } rows[] = {
      {"as written", "-5,0,1280,-1", {{-5, 0, 1280, -1}}},
      {"blanks and empty pieces are separators only", " 1 ,, 2\t3 ,4 ", {{1, 2, 3, 4}}},
      {"missing numbers at the end", "1,2", {{1, 2, 30, 40}}},
      {"a bad number keeps its position", "1,x,3,4", {{1, 20, 3, 4}}},
      {"a number beyond 32 bits is bad", "1,2,3,99999999999", {{1, 2, 3, 40}}},
      {"extra numbers are ignored", "1,2,3,4,5", {{1, 2, 3, 4}}},
      {"empty text", "", {{10, 20, 30, 40}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    const FourNumbers decoded = DecodeFourNumbers(row.text, fallback);
    // The index is streamed so that a failure names the position.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(decoded.Values[i], row.expected.Values[i]) << i;
  }
}

}  // namespace
}  // namespace vellora
