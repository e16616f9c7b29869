#pragma once

namespace vellora::win32 {

// Makes the up-down (spin arrows) window class available to this process. The common controls
// library is loaded at run time, in the version the process's manifest asks for, and stays
// loaded. Throws when the system has no such class.
void LoadUpDownControl();

}  // namespace vellora::win32
