/*
 * Tells whether a contrast theme is on and draws accordingly: colours come from the system, and
 * group boxes drop their visual style.
 */
#include "win32/ContrastTheme.h"

#include <uxtheme.h>

namespace vellora::win32 {

bool ContrastThemeOn() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  // When the system query fails or reports no theme, the environment variable is checked next.
  if (SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
      (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0) {
    return true;
  }
  // A buffer of two holds one character and its null. Only the value "1" returns 1; a longer value
  // makes the call return the size it needs instead.
  wchar_t value[2] = {};
  return GetEnvironmentVariableW(kContrastThemeVariable, value, 2) == 1 && value[0] == L'1';
}

COLORREF ThemeColour(COLORREF own, int systemColour) {
  return ContrastThemeOn() ? GetSysColor(systemColour) : own;
}

std::uint32_t ThemeTextColour() {
  const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  // COLORREF keeps red in its low byte; red is moved to bits 16 to 23.
  return (static_cast<std::uint32_t>(GetRValue(text)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(text)) << 8) | GetBValue(text);
}

void RedrawInThemeColours(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

// A class list that names no class of any style leaves the control in the classic style.
void FollowContrastTheme(HWND groupBox) {
  const bool classic = ContrastThemeOn();
  SetWindowTheme(groupBox, classic ? L" " : nullptr, classic ? L" " : nullptr);
}

}  // namespace vellora::win32
