#pragma once

// Numbers as the user writes them: the decimal separator of the user's locale in the numbers the
// program shows, and that separator or a point in the numbers the user types. The settings
// files keep their own format, with a point.

#include <string>
#include <string_view>

namespace vellora {

// Makes the separator the user's; a point when it is empty.
void UseDecimalSeparator(std::string separator);
// The user's separator, a point until one is chosen.
const std::string& DecimalSeparator();

// The number written with a point, with the user's separator in its place.
std::string WithUserSeparator(std::string_view number);
// The number the user typed, with a point in place of the user's separator; the text as it is
// when it holds none.
std::string WithDecimalPoint(std::string_view typed);

}  // namespace vellora
