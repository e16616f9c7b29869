#pragma once

// The cursor guard: this program started again, with a private argument, while it has the
// system cursors hidden. It makes no window, meets no instance check, and ends once its one
// piece of work is over.

#include <windows.h>

#include <optional>

namespace vellora::win32 {

// The id of the process to guard when the command line is the guard's: the program, then
// "--cursor-guard" and a process id, and nothing more.
std::optional<DWORD> CursorGuardTarget(const wchar_t* commandLine);

// Starts the guard of this process, without a window; an error when the system cannot.
void LaunchCursorGuard();

// The guard's work: it waits for the process to end, looking for the marker of hidden cursors
// a few times a second. Once the marker is gone the cursors show and the guard ends; if the
// process ends while the marker is there, the system reloads the cursors and the marker goes.
// The guard's exit code: 0, or 1 when the system failed it, which leaves the marker to the
// program's next start.
int RunCursorGuard(DWORD processId);

}  // namespace vellora::win32
