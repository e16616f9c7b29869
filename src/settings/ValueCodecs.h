#pragma once

// Text forms of the value kinds in settings files. Every decoder returns an empty optional for
// a value it cannot read, so that the caller leaves its field unchanged.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "settings/Extended.h"

namespace vellora {

std::string EncodeBool(bool value);  // "TRUE" or "FALSE"
// "TRUE", "YES", "Y", "FALSE", "NO", "N" in any case; else a decimal integer, true when not 0.
std::optional<bool> DecodeBool(std::string_view text);

std::string EncodeInt(std::int32_t value);
// Optional sign and decimal digits within 32 bits; an empty text reads as 0.
std::optional<std::int32_t> DecodeInt(std::string_view text);

// Twenty upper-case hexadecimal digits of the 80-bit form.
std::string EncodeReal(Real value);
// Twenty hexadecimal digits as written. A text of another length holding only hexadecimal
// digits is unreadable; a text holding any other character is read as a decimal number with
// "." as separator, rounded to the nearest extended real. Infinities, NaNs and decimals beyond
// the extended range are unreadable; decimals too small for it read as zero.
std::optional<Real> DecodeReal(std::string_view text);

// Colours are 32-bit values: 0x00BBGGRR for plain colours, negative for system colours.
using Colour = std::int32_t;
inline constexpr Colour clBlack = 0;
inline constexpr Colour clTeal = 8421376;
inline constexpr Colour clRed = 255;
inline constexpr Colour clYellow = 65535;
inline constexpr Colour clBlue = 16711680;
inline constexpr Colour clWhite = 16777215;
inline constexpr Colour clMoneyGreen = 12639424;
// The colour's name from the table of 52 names when it has one, else its decimal value.
std::string EncodeColour(Colour value);
// A name from the table in any case, or a decimal integer (so an empty text is unreadable).
std::optional<Colour> DecodeColour(std::string_view text);

// Font character sets by their Windows names ("DEFAULT_CHARSET"), else decimal from 0 to 255.
std::string EncodeCharset(std::int32_t charset);
std::optional<std::int32_t> DecodeCharset(std::string_view text);

enum class FontPitch { Default, Variable, Fixed };  // "fpDefault", "fpVariable", "fpFixed"
std::string EncodePitch(FontPitch pitch);
std::optional<FontPitch> DecodePitch(std::string_view text);

// Window positions: four numbers written "%d,%d,%d,%d". On reading the text is split at
// commas and blanks; a missing or unreadable number takes the matching fallback.
struct FourNumbers {
  std::int32_t Values[4] = {0, 0, 0, 0};
};
std::string EncodeFourNumbers(const FourNumbers& numbers);
FourNumbers DecodeFourNumbers(std::string_view text, const FourNumbers& fallback);

}  // namespace vellora
