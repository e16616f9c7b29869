#pragma once

// Failures of system calls as the core sees them: exceptions whose text names the call and the
// system's own explanation, so that the reaction that hit one shows it in a message box.

#include <windows.h>

#include <string>
#include <string_view>

namespace vellora::win32 {

std::string SystemMessage(DWORD code);

[[noreturn]] void ThrowLastError(std::string_view call);

inline void Check(BOOL succeeded, std::string_view call) {
  if (!succeeded) ThrowLastError(call);
}

}  // namespace vellora::win32
