#pragma once

#include <windows.h>

namespace vellora::win32 {

// Whether a system of that version keeps a window out of the screen copy when asked: from
// Windows 10 build 19041 on. Before it the same request acts as a monitor-only affinity, which
// shows the window as a black box in every copy, its own source among them.
bool SystemExcludesFromCapture(DWORD majorVersion, DWORD build);

// Keeps a window out of every copy of the screen where the system can: reads the window's
// affinity back and sets it again when it is not in force. True while the exclusion is in force;
// false where the system refuses it or does not hold it, and where it has no such exclusion,
// which is never asked for there.
bool KeepOutOfCapture(HWND window);

}  // namespace vellora::win32
