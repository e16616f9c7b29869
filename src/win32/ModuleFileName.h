#pragma once

#include <string>

namespace vellora::win32 {

// The full path of the running executable.
std::wstring ModuleFileName();

}  // namespace vellora::win32
