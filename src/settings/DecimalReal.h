#pragma once

#include <optional>
#include <string_view>

#include "settings/Extended.h"

namespace vellora {

// A decimal number as a person writes it into a settings file: an optional sign, digits with
// at most one ".", and an optional exponent. Rounded exactly to the nearest extended real,
// halves to even, the same on every compiler and in every locale; empty when the text is not
// such a number or its value is too large to hold.
std::optional<Real> ParseDecimalReal(std::string_view text);

}  // namespace vellora
