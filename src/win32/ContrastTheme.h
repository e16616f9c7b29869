#pragma once

#include <windows.h>

#include <cstdint>

// Contrast themes: while one is on, the program's windows draw in the system's colours only.

namespace vellora::win32 {

// The variable of the environment that turns the program's contrast drawing on as a contrast
// theme would, where the system cannot turn one on: "1".
inline constexpr wchar_t kContrastThemeVariable[] = L"VELLORA_CONTRAST_THEME";

// A contrast theme is on: the system says so, or the environment's variable does.
bool ContrastThemeOn();

// The program's own colour, or under a contrast theme the system colour of that index in its
// place.
COLORREF ThemeColour(COLORREF own, int systemColour);

// The text colour of the system as 0x00RRGGBB, the order of the program's pixels.
std::uint32_t ThemeTextColour();

// Every window of the program that draws in its own colours draws again, in its children too.
void RedrawInThemeColours(HWND window);

// A group box draws its caption in its visual style's colour, which ignores the theme's: under a
// contrast theme it draws in the classic style, as Windows has every control then.
void FollowContrastTheme(HWND groupBox);

}  // namespace vellora::win32
