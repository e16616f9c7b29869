/*
 * Swaps the decimal point for the user's separator and back. The separator lives in a
 * function-local static that starts as a point.
 */
#include "i18n/DecimalSeparator.h"

#include <utility>

namespace vellora {
namespace {

std::string& UserSeparator() {
  static std::string separator = ".";
  return separator;
}

// The text with each `from` replaced by `to`.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // from must not be empty, or at never advances; UseDecimalSeparator keeps the separator
  // non-empty. "1.5" with "," gives "1,5".
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t found = text.find(from, at);
    result.append(text.substr(at, found - at));
    if (found == std::string_view::npos) break;
    result.append(to);
    at = found + from.size();
  }
  return result;
}

}  // namespace

void UseDecimalSeparator(std::string separator) {
  UserSeparator() = separator.empty() ? "." : std::move(separator);
}

const std::string& DecimalSeparator() { return UserSeparator(); }

std::string WithUserSeparator(std::string_view number) {
  return Replaced(number, ".", UserSeparator());
}

std::string WithDecimalPoint(std::string_view typed) {
  return Replaced(typed, UserSeparator(), ".");
}

}  // namespace vellora
