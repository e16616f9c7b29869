#pragma once

#include <windows.h>

namespace vellora::win32 {

// A top-level window that no monitor shows, as a display change or a restored placement can
// leave it, moves onto the nearest monitor: its whole size within that monitor's work area where
// it fits, else from the work area's top-left corner. A window on a monitor, or minimised, stays
// where it is.
void KeepOnMonitor(HWND window);

}  // namespace vellora::win32
