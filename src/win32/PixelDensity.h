#pragma once

#include <windows.h>

#include <optional>

// Sizes laid out at 96 pixels per inch, and the change of density a window meets when it moves
// to a monitor of another scale or its monitor's scale changes.

namespace vellora::win32 {

// A rectangle of the layout at 96 pixels per inch: left, top, width, height.
struct Box {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// A length or a rectangle of the layout at 96 pixels per inch, at the density.
int Scaled(int pixels, int pixelsPerInch);
RECT Scaled(Box box, int pixelsPerInch);

// What WM_DPICHANGED tells: the new density, and the window rectangle the system suggests for it.
struct DensityChange {
  int PixelsPerInch = 96;
  RECT Suggested{};
};

DensityChange ReadDensityChange(WPARAM wParam, LPARAM lParam);

// The density of the monitor the window shows on, as the system tells it from Windows 10
// version 1607 on; nothing on older systems, where every window has the system's density.
std::optional<int> MonitorPixelsPerInch(HWND window);

// A window made at the density `current` for that client size at 96 pixels per inch, as its
// monitor wants it: the monitor's density and the window rectangle of that client size there,
// centred on the primary screen; nothing when the two densities agree or the system cannot tell.
std::optional<DensityChange> MonitorDensityChange(HWND window, int current, int clientWidth,
                                                  int clientHeight, DWORD style, DWORD exStyle);

// Moves and sizes the window to the rectangle the system suggests.
void TakeSuggestedBounds(HWND window, const RECT& suggested);

}  // namespace vellora::win32
