#pragma once

#include <windows.h>

namespace vellora::win32 {

// A function of a loaded library, looked up at run time for one that older systems lack; nullptr
// where the library is missing or lacks it. Going through the generic function pointer type
// converts the looked-up address without a warning about mismatched signatures.
template <class Function>
Function LibraryFunction(HMODULE library, const char* name) {
  if (library == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

}  // namespace vellora::win32
