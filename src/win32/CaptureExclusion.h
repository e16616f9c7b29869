#pragma once

#include <windows.h>

namespace vellora::win32 {

// Keeps a window out of every copy of the screen, where the system can; elsewhere nothing
// changes.
void ExcludeFromCapture(HWND window);

}  // namespace vellora::win32
