#include "settings/DecimalReal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vellora {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

  void MultiplyByPowerOfFive(std::int64_t exponent) {
    for (; exponent >= 13; exponent -= 13) MultiplyAdd(1220703125, 0);
    for (; exponent > 0; --exponent) MultiplyAdd(5, 0);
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

  void Halve() {
    for (std::size_t i = 0; i < words_.size(); ++i) {
      const std::uint32_t next = i + 1 < words_.size() ? words_[i + 1] : 0;
      words_[i] = words_[i] >> 1 | next << 31;
    }
    if (!words_.empty() && words_.back() == 0) words_.pop_back();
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

// The extended real nearest to numerator / denominator * 2^binaryExponent, halves to even;
// beyondExact says that the true value lies a little above that. Empty when it overflows.
std::optional<Real> RoundQuotient(const Natural& numerator, const Natural& denominator,
                                  int binaryExponent, bool beyondExact) {
  // Scale by 2^shift so that the integer quotient holds 66 or 67 bits: the 64 of the
  // significand, a rounding bit, and one more when the quotient's leading bit falls high.
  const int shift = denominator.BitLength() - numerator.BitLength() + 66;
  Natural remainder = numerator.ShiftedLeft(std::max(shift, 0));
  Natural step = denominator.ShiftedLeft(std::max(-shift, 0) + 66);
  Natural quotient(0);
  for (int bit = 66; bit >= 0; --bit, step.Halve()) {
    if (remainder >= step) {
      remainder.Subtract(step);
      quotient.SetBit(bit);
    }
  }
  const int scale = binaryExponent - shift;
  int ulpExponent = std::max(quotient.BitLength() + scale - 64, kLowestUlpExponent);
  const int dropped = ulpExponent - scale;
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

  // 10^e is 5^e 2^e; the power of two only moves the binary point.
  Natural numerator = Natural::FromDecimal(digits);
  Natural denominator(1);
  if (decimal.Exponent > 0) {
    numerator.MultiplyByPowerOfFive(decimal.Exponent);
  } else {
    denominator.MultiplyByPowerOfFive(-decimal.Exponent);
  }
  const std::optional<Real> value =
      RoundQuotient(numerator, denominator, static_cast<int>(decimal.Exponent), beyondExact);
  if (!value) return std::nullopt;
  return decimal.Negative ? -*value : *value;
}

}  // namespace

std::optional<Real> ParseDecimalReal(std::string_view text) {
  const std::optional<Decimal> decimal = ScanDecimal(text);
  return decimal ? NearestReal(*decimal) : std::nullopt;
}

}  // namespace vellora
