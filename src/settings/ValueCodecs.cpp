/*
 * Converts setting values to and from the text stored in settings files. One strict decimal parser
 * backs the integer, colour, character-set and window-position decoders. Named values go through
 * small tables searched in row order, matched without regard to case and falling back to decimal
 * numbers. Reals are written as the hex digits of their 80-bit bytes and are read back either from
 * that form or from decimal text. Decoders that can fail return an empty optional, while window
 * positions fall back number by number.
 */
#include "settings/ValueCodecs.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "settings/AsciiCase.h"
#include "settings/DecimalReal.h"

namespace vellora {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An optional sign and at least one decimal digit, within 32 bits.
std::optional<std::int32_t> ParseDecimalInt(std::string_view text) {
  // The sign is noted before it is stripped, so "-5" leaves the digits "5" with negative set; a
  // lone "-" or "+" is empty after stripping and unreadable.
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // The limit is one larger for negatives, so "-2147483648" is accepted and "2147483648" is not;
  // checking after every digit keeps the 64-bit magnitude from overflowing, however long the text.
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t magnitude = 0;
  for (const char c : text) {
    // Any non-digit, including a space or a second sign, rejects the whole text.
    if (!IsDigit(c)) return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) return std::nullopt;
  }
  // Negating in 64 bits before the cast keeps -2147483648 exact.
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// Names in table order, so that a value with several names is written with the first.
template <typename T, std::size_t N>
struct NameTable {
  struct Row {
    std::string_view Name;
    T Value;
  };
  std::array<Row, N> Rows;

  // A value with no row yields nothing, and the encoders then fall back to its decimal form.
  std::optional<std::string_view> NameOf(T value) const {
    for (const Row& row : Rows) {
      if (row.Value == value) return row.Name;
    }
    return std::nullopt;
  }
  // The first row whose name matches wins, compared without regard to case.
  std::optional<T> ValueOf(std::string_view name) const {
    for (const Row& row : Rows) {
      if (SameName(row.Name, name)) return row.Value;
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

// Encoding prefers a name: a charset of 1 gives "DEFAULT_CHARSET", while 3, which no row holds,
// gives "3".
template <std::size_t N>
std::string NameOrDecimal(const NameTable<std::int32_t, N>& table, std::int32_t value) {
  const std::optional<std::string_view> name = table.NameOf(value);
  return name ? std::string(*name) : std::to_string(value);
}

template <std::size_t N>
std::optional<std::int32_t> NameOrDecimal(const NameTable<std::int32_t, N>& table,
                                          std::string_view text) {
  // A name is tried before a number; unlike DecodeInt, ParseDecimalInt rejects an empty text, so
  // an empty colour or charset is unreadable.
  if (const std::optional<std::int32_t> named = table.ValueOf(text)) return named;
  return ParseDecimalInt(text);
}

constexpr std::string_view kHexDigits = "0123456789ABCDEFabcdef";

// DecodeReal has checked the text first, so a non-digit here is a letter from A to F in either
// case; "c" gives 12.
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  return FoldCase(c) - 'a' + 10;
}

}  // namespace

std::string EncodeBool(bool value) { return value ? "TRUE" : "FALSE"; }

std::optional<bool> DecodeBool(std::string_view text) {
  // Named forms are checked first, then a number: "2" and "-1" read as true, "0" reads as false,
  // and an empty text reads as false through DecodeInt.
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
  // An empty text is 0 rather than unreadable; any other text goes through the strict parser.
  if (text.empty()) return 0;
  return ParseDecimalInt(text);
}

std::string EncodeReal(Real value) {
  std::string text;
  // Each byte becomes two digits, high nibble first, in the byte order ToExtendedBytes gives; a
  // nibble is at most 15, so only the upper-case letters of kHexDigits are used.
  for (const std::uint8_t byte : ToExtendedBytes(value)) {
    text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 0xF];
  }
  return text;
}

std::optional<Real> DecodeReal(std::string_view text) {
  // A text with any character outside the hex digits, such as "1.5" or "-2", goes to the decimal
  // parser, but a text made only of hex digits, even "15", must be the full byte form.
  if (text.find_first_not_of(kHexDigits) != std::string_view::npos) {
    return ParseDecimalReal(text);
  }
  ExtendedBytes bytes{};
  // Two digits per byte are required; a shorter or longer text made only of hex digits is
  // unreadable.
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
  // A number outside 0 to 255, such as "300", is unreadable even though it parses as an integer.
  if (!charset || *charset < 0 || *charset > 255) return std::nullopt;
  return charset;
}

// Each of the three FontPitch values has a row, so NameOf always finds a name here.
std::string EncodePitch(FontPitch pitch) { return std::string(*kPitches.NameOf(pitch)); }

std::optional<FontPitch> DecodePitch(std::string_view text) { return kPitches.ValueOf(text); }

std::string EncodeFourNumbers(const FourNumbers& numbers) {
  std::string text;
  for (const std::int32_t value : numbers.Values) {
    // Commas go only between values, so the values 1, 2, 3 and 4 become "1,2,3,4".
    if (!text.empty()) text += ',';
    text += std::to_string(value);
  }
  return text;
}

FourNumbers DecodeFourNumbers(std::string_view text, const FourNumbers& fallback) {
  // A space or any control character counts as a separator along with the comma, so a run such as
  // ", " splits only once.
  const auto isSeparator = [](char c) { return c == ',' || static_cast<unsigned char>(c) <= 0x20; };
  FourNumbers numbers = fallback;
  for (std::int32_t& value : numbers.Values) {
    const auto start = std::find_if_not(text.begin(), text.end(), isSeparator);
    const auto end = std::find_if(start, text.end(), isSeparator);
    // Running out of text stops the loop and leaves the remaining values at their fallbacks: "5,
    // 6" with the fallback 0,0,9,9 gives 5,6,9,9.
    if (start == end) break;
    // An unreadable piece keeps its fallback but still uses up its slot: "5,x,7" with the fallback
    // 0,0,9,9 gives 5,0,7,9.
    if (const auto number = ParseDecimalInt(std::string_view(start, end))) value = *number;
    text = std::string_view(end, text.end());
  }
  return numbers;
}

}  // namespace vellora
