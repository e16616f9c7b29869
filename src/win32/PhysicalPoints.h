#pragma once

#include <windows.h>

#include <span>

namespace vellora::win32 {

// Points of a window's client area, in the window's own client coordinates, to the screen in
// physical pixels. The client coordinates of a window whose program does not follow each
// monitor's pixel density are logical pixels, which the system scales on a monitor that is not
// at 96 pixels per inch; they are mapped as that program sees them and then scaled as the
// system shows them. Where the system cannot tell a window's awareness of density (before
// Windows 10 version 1607), the points are mapped as they are.
void ClientToPhysicalScreen(HWND window, std::span<POINT> points);

}  // namespace vellora::win32
