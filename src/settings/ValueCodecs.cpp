#include "settings/ValueCodecs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <vector>

namespace vellora {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

// An optional sign and at least one decimal digit, within 32 bits.
std::optional<std::int32_t> ParseDecimalInt(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t magnitude = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

template <typename Value, std::size_t N>
struct NameTable {
  struct Row {
    std::string_view Name;
    Value Val;
  };
  std::array<Row, N> Rows;

  const std::string_view* NameOf(Value value) const {
    for (const Row& row : Rows) {
      if (row.Val == value) return &row.Name;
    }
    return nullptr;
  }
  std::optional<Value> ValueOf(std::string_view name) const {
    for (const Row& row : Rows) {
      if (SameName(row.Name, name)) return row.Val;
    }
    return std::nullopt;
  }
};

// System colours carry the Windows COLOR_* index in the low byte.
constexpr Colour kSystemColour = -16777216;

constexpr NameTable<Colour, 52> kColours{{{
    {"clBlack", clBlack},
    {"clMaroon", 128},
    {"clGreen", 32768},
    {"clOlive", 32896},
    {"clNavy", 8388608},
    {"clPurple", 8388736},
    {"clTeal", clTeal},
    {"clGray", 8421504},
    {"clSilver", 12632256},
    {"clRed", clRed},
    {"clLime", 65280},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", 16711935},
    {"clAqua", 16776960},
    {"clWhite", clWhite},
    {"clMoneyGreen", clMoneyGreen},
    {"clSkyBlue", 15780518},
    {"clCream", 15793151},
    {"clMedGray", 10789024},
    {"clNone", 536870911},
    {"clDefault", 536870912},
    {"clScrollBar", kSystemColour + 0},
    {"clBackground", kSystemColour + 1},
    {"clActiveCaption", kSystemColour + 2},
    {"clInactiveCaption", kSystemColour + 3},
    {"clMenu", kSystemColour + 4},
    {"clWindow", kSystemColour + 5},
    {"clWindowFrame", kSystemColour + 6},
    {"clMenuText", kSystemColour + 7},
    {"clWindowText", kSystemColour + 8},
    {"clCaptionText", kSystemColour + 9},
    {"clActiveBorder", kSystemColour + 10},
    {"clInactiveBorder", kSystemColour + 11},
    {"clAppWorkSpace", kSystemColour + 12},
    {"clHighlight", kSystemColour + 13},
    {"clHighlightText", kSystemColour + 14},
    {"clBtnFace", kSystemColour + 15},
    {"clBtnShadow", kSystemColour + 16},
    {"clGrayText", kSystemColour + 17},
    {"clBtnText", kSystemColour + 18},
    {"clInactiveCaptionText", kSystemColour + 19},
    {"clBtnHighlight", kSystemColour + 20},
    {"cl3DDkShadow", kSystemColour + 21},
    {"cl3DLight", kSystemColour + 22},
    {"clInfoText", kSystemColour + 23},
    {"clInfoBk", kSystemColour + 24},
    {"clHotLight", kSystemColour + 26},
    {"clGradientActiveCaption", kSystemColour + 27},
    {"clGradientInactiveCaption", kSystemColour + 28},
    {"clMenuHighlight", kSystemColour + 29},
    {"clMenuBar", kSystemColour + 30},
}}};

constexpr NameTable<std::int32_t, 18> kCharsets{{{
    {"ANSI_CHARSET", 0},
    {"DEFAULT_CHARSET", 1},
    {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},
    {"SHIFTJIS_CHARSET", 128},
    {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},
    {"GB2312_CHARSET", 134},
    {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},
    {"TURKISH_CHARSET", 162},
    {"HEBREW_CHARSET", 177},
    {"ARABIC_CHARSET", 178},
    {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204},
    {"THAI_CHARSET", 222},
    {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
}}};

constexpr NameTable<FontPitch, 3> kPitches{{{
    {"fpDefault", FontPitch::Default},
    {"fpVariable", FontPitch::Variable},
    {"fpFixed", FontPitch::Fixed},
}}};

template <typename Value, std::size_t N>
std::string NameOrDecimal(const NameTable<Value, N>& table, Value value) {
  const std::string_view* name = table.NameOf(value);
  return name != nullptr ? std::string(*name) : std::to_string(value);
}

template <typename Value, std::size_t N>
std::optional<Value> NameOrDecimal(const NameTable<Value, N>& table, std::string_view text) {
  if (const std::optional<Value> named = table.ValueOf(text)) return named;
  return ParseDecimalInt(text);
}

constexpr std::string_view kHexDigits = "0123456789ABCDEFabcdef";

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  return FoldCase(c) - 'a' + 10;
}

// A natural number in base 2^32, lowest word first, with just what rounding a decimal text to
// the nearest extended real needs.
class Natural {
 public:
  explicit Natural(std::uint32_t value) {
    if (value != 0) words_.push_back(value);
  }

  static Natural FromDecimal(std::string_view digits) {
    Natural number(0);
    for (std::size_t i = 0; i < digits.size(); i += 9) {
      std::uint32_t chunk = 0;
      std::uint32_t scale = 1;
      for (const char c : digits.substr(i, 9)) {
        chunk = chunk * 10 + static_cast<std::uint32_t>(c - '0');
        scale *= 10;
      }
      number.MultiplyAdd(scale, chunk);
    }
    return number;
  }

  void MultiplyByPowerOfTen(std::int64_t exponent) {
    for (; exponent >= 9; exponent -= 9) MultiplyAdd(1000000000, 0);
    for (; exponent > 0; --exponent) MultiplyAdd(10, 0);
  }

  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& word : words_) {
      carry += std::uint64_t{word} * factor;
      word = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) words_.push_back(static_cast<std::uint32_t>(carry));
  }

  Natural ShiftedLeft(int bits) const {
    Natural shifted(0);
    if (words_.empty()) return shifted;
    shifted.words_.assign(static_cast<std::size_t>(bits / 32), 0);
    const int offset = bits % 32;
    std::uint32_t carry = 0;
    for (const std::uint32_t word : words_) {
      shifted.words_.push_back(offset == 0 ? word : word << offset | carry);
      carry = offset == 0 ? 0 : word >> (32 - offset);
    }
    if (carry != 0) shifted.words_.push_back(carry);
    return shifted;
  }

  // The caller guarantees that other is not greater.
  void Subtract(const Natural& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
      std::int64_t difference = std::int64_t{words_[i]} - borrow;
      if (i < other.words_.size()) difference -= other.words_[i];
      borrow = difference < 0 ? 1 : 0;
      words_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    while (!words_.empty() && words_.back() == 0) words_.pop_back();
  }

  friend bool operator>=(const Natural& a, const Natural& b) {
    if (a.words_.size() != b.words_.size()) return a.words_.size() > b.words_.size();
    return !std::lexicographical_compare(a.words_.rbegin(), a.words_.rend(), b.words_.rbegin(),
                                         b.words_.rend());
  }

  bool IsZero() const { return words_.empty(); }
  int BitLength() const {
    if (words_.empty()) return 0;
    return static_cast<int>(32 * words_.size()) - std::countl_zero(words_.back());
  }
  bool Bit(int index) const {
    const auto word = static_cast<std::size_t>(index / 32);
    return index >= 0 && word < words_.size() && (words_[word] >> (index % 32) & 1) != 0;
  }
  bool AnyBitBelow(int index) const {
    for (int i = 0; i < index; ++i) {
      if (Bit(i)) return true;
    }
    return false;
  }
  void SetBit(int index) {
    const auto word = static_cast<std::size_t>(index / 32);
    if (word >= words_.size()) words_.resize(word + 1, 0);
    words_[word] |= std::uint32_t{1} << (index % 32);
  }

 private:
  std::vector<std::uint32_t> words_;
};

// Exponent of the last significand bit of the smallest denormal.
constexpr int kLowestUlpExponent = -16445;

// The extended real nearest to numerator / denominator, halves to even; beyondExact says that
// the true value lies a little above that quotient. Empty when the result overflows.
std::optional<Real> RoundQuotient(const Natural& numerator, const Natural& denominator,
                                  bool beyondExact) {
  // Scale by 2^shift so that the integer quotient holds 66 or 67 bits: the 64 of the
  // significand, a rounding bit, and one more when the quotient's leading bit falls high.
  const int shift = denominator.BitLength() - numerator.BitLength() + 66;
  Natural remainder = numerator.ShiftedLeft(std::max(shift, 0));
  const Natural divisor = denominator.ShiftedLeft(std::max(-shift, 0));
  Natural quotient(0);
  for (int bit = 66; bit >= 0; --bit) {
    const Natural step = divisor.ShiftedLeft(bit);
    if (remainder >= step) {
      remainder.Subtract(step);
      quotient.SetBit(bit);
    }
  }
  int ulpExponent = std::max(quotient.BitLength() - shift - 64, kLowestUlpExponent);
  const int dropped = ulpExponent + shift;
  std::uint64_t significand = 0;
  for (int bit = 63; bit >= 0; --bit) significand = significand << 1 | quotient.Bit(dropped + bit);
  const bool aboveHalf = beyondExact || !remainder.IsZero() || quotient.AnyBitBelow(dropped - 1);
  if (quotient.Bit(dropped - 1) && (aboveHalf || (significand & 1) != 0)) {
    if (++significand == 0) {
      significand = std::uint64_t{1} << 63;
      ++ulpExponent;
    }
  }
  const Real value = std::ldexp(static_cast<Real>(significand), ulpExponent);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// Digits times ten to the exponent.
struct Decimal {
  bool Negative = false;
  std::string Digits;
  std::int64_t Exponent = 0;
};

// Exponents beyond this already overflow or vanish, whatever the digits.
constexpr std::int64_t kExponentLimit = std::int64_t{1} << 30;

// An optional sign, digits with at most one ".", and an optional exponent with its own sign;
// nothing else, so no blanks, hexadecimal, infinities or NaNs.
std::optional<Decimal> ScanDecimal(std::string_view text) {
  Decimal decimal;
  std::size_t at = 0;
  const auto takeSign = [&] {
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    return negative;
  };
  const auto takeDigits = [&] {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return text.substr(start, at - start);
  };

  decimal.Negative = takeSign();
  decimal.Digits = takeDigits();
  if (at < text.size() && text[at] == '.') {
    ++at;
    const std::string_view fraction = takeDigits();
    decimal.Digits += fraction;
    decimal.Exponent = -static_cast<std::int64_t>(fraction.size());
  }
  if (decimal.Digits.empty()) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    const bool negativeExponent = takeSign();
    const std::string_view digits = takeDigits();
    if (digits.empty()) return std::nullopt;
    std::int64_t exponent = 0;
    for (const char c : digits) exponent = std::min(exponent * 10 + (c - '0'), kExponentLimit);
    decimal.Exponent += negativeExponent ? -exponent : exponent;
  }
  if (at != text.size()) return std::nullopt;
  return decimal;
}

// Halfway points between extended reals have at most about 11 520 significant digits, so digits
// beyond these can only tip a tie, and count as "a little more".
constexpr std::size_t kSignificantDigits = 12000;
// A value of magnitude m lies in [10^(m-1), 10^m): above this magnitude it overflows, below
// the other it is under half the smallest denormal.
constexpr std::int64_t kOverflowMagnitude = 4933;
constexpr std::int64_t kZeroMagnitude = -4951;

// Rounded here rather than by strtold so that the value depends neither on the C library nor
// on its locale.
std::optional<Real> NearestReal(Decimal decimal) {
  std::string& digits = decimal.Digits;
  const Real zero = decimal.Negative ? -0.0L : 0.0L;
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.empty()) return zero;
  const std::size_t lastNonZero = digits.find_last_not_of('0');
  decimal.Exponent += static_cast<std::int64_t>(digits.size() - lastNonZero - 1);
  digits.resize(lastNonZero + 1);
  const bool beyondExact = digits.size() > kSignificantDigits;
  if (beyondExact) {
    decimal.Exponent += static_cast<std::int64_t>(digits.size() - kSignificantDigits);
    digits.resize(kSignificantDigits);
  }
  const std::int64_t magnitude = static_cast<std::int64_t>(digits.size()) + decimal.Exponent;
  if (magnitude > kOverflowMagnitude) return std::nullopt;
  if (magnitude < kZeroMagnitude) return zero;

  Natural numerator = Natural::FromDecimal(digits);
  Natural denominator(1);
  if (decimal.Exponent > 0) {
    numerator.MultiplyByPowerOfTen(decimal.Exponent);
  } else {
    denominator.MultiplyByPowerOfTen(-decimal.Exponent);
  }
  const std::optional<Real> value = RoundQuotient(numerator, denominator, beyondExact);
  if (!value) return std::nullopt;
  return decimal.Negative ? -*value : *value;
}

}  // namespace

std::string EncodeBool(bool value) { return value ? "TRUE" : "FALSE"; }

std::optional<bool> DecodeBool(std::string_view text) {
  for (const std::string_view yes : {"TRUE", "YES", "Y"}) {
    if (SameName(text, yes)) return true;
  }
  for (const std::string_view no : {"FALSE", "NO", "N"}) {
    if (SameName(text, no)) return false;
  }
  const std::optional<std::int32_t> number = DecodeInt(text);
  if (!number) return std::nullopt;
  return *number != 0;
}

std::string EncodeInt(std::int32_t value) { return std::to_string(value); }

std::optional<std::int32_t> DecodeInt(std::string_view text) {
  if (text.empty()) return 0;
  return ParseDecimalInt(text);
}

std::string EncodeReal(Real value) {
  std::string text;
  for (const std::uint8_t byte : ToExtendedBytes(value)) {
    text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 0xF];
  }
  return text;
}

std::optional<Real> DecodeReal(std::string_view text) {
  if (text.find_first_not_of(kHexDigits) != std::string_view::npos) {
    const std::optional<Decimal> decimal = ScanDecimal(text);
    return decimal ? NearestReal(*decimal) : std::nullopt;
  }
  ExtendedBytes bytes{};
  if (text.size() != 2 * bytes.size()) return std::nullopt;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(HexValue(text[2 * i]) << 4 | HexValue(text[2 * i + 1]));
  }
  return FromExtendedBytes(bytes);
}

std::string EncodeColour(Colour value) { return NameOrDecimal(kColours, value); }

std::optional<Colour> DecodeColour(std::string_view text) { return NameOrDecimal(kColours, text); }

std::string EncodeCharset(std::int32_t charset) { return NameOrDecimal(kCharsets, charset); }

// A character set is a byte in a font description.
std::optional<std::int32_t> DecodeCharset(std::string_view text) {
  const std::optional<std::int32_t> charset = NameOrDecimal(kCharsets, text);
  if (!charset || *charset < 0 || *charset > 255) return std::nullopt;
  return charset;
}

std::string EncodePitch(FontPitch pitch) { return std::string(*kPitches.NameOf(pitch)); }

std::optional<FontPitch> DecodePitch(std::string_view text) { return kPitches.ValueOf(text); }

std::string EncodeFourNumbers(const FourNumbers& numbers) {
  std::string text;
  for (const std::int32_t value : numbers.Values) {
    if (!text.empty()) text += ',';
    text += std::to_string(value);
  }
  return text;
}

FourNumbers DecodeFourNumbers(std::string_view text, const FourNumbers& fallback) {
  const auto isSeparator = [](char c) { return c == ',' || static_cast<unsigned char>(c) <= 0x20; };
  FourNumbers numbers = fallback;
  for (std::int32_t& value : numbers.Values) {
    const auto start = std::find_if_not(text.begin(), text.end(), isSeparator);
    const auto end = std::find_if(start, text.end(), isSeparator);
    if (start == end) break;
    if (const auto number = ParseDecimalInt(std::string_view(start, end))) value = *number;
    text = std::string_view(end, text.end());
  }
  return numbers;
}

}  // namespace vellora
