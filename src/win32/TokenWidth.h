#pragma once

#include <span>
#include <string_view>

namespace vellora::win32 {

// The width of the widest token, such as a modifier name, drawn in the forms' bold 8-point
// Tahoma, in pixels at 96 pixels per inch: the unit of the forms' layouts. Tokens are the same
// in every language, so one width serves them all.
int WidestBoldToken(std::span<const std::string_view> tokens);

}  // namespace vellora::win32
