#pragma once

// Names in settings files (sections, keys, colour and charset names, boolean words) are ASCII
// and compare without regard to case.

#include <algorithm>
#include <string_view>

namespace vellora {

constexpr char FoldCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

}  // namespace vellora
