#include "win32/ModuleFileName.h"

#include <windows.h>

#include "win32/Win32Error.h"

namespace vellora::win32 {

std::wstring ModuleFileName() {
  // Paths may be longer than MAX_PATH; a full buffer means the name was cut.
  for (DWORD capacity = MAX_PATH;; capacity *= 2) {
    std::wstring path(capacity, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), capacity);
    if (length == 0) ThrowLastError("GetModuleFileNameW");
    if (length < capacity) {
      path.resize(length);
      return path;
    }
  }
}

}  // namespace vellora::win32
