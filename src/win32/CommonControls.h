#pragma once

#include <windows.h>

namespace vellora::win32 {

// Makes the common controls' window classes named by the ICC_ flags available to this
// process. The common controls library is loaded at run time, in the version the process's
// manifest asks for, and stays loaded. Throws when the system has no such classes.
void LoadCommonControls(DWORD classes);

}  // namespace vellora::win32
