#pragma once

#include <string>
#include <string_view>

namespace vellora::win32 {

// The caption an instance starts with, derived from its executable: the file name up to its
// first ".", lower case after the first character. "VELLORA.EXE" gives "Vellora". Instances
// started from the same file share it, which makes it the name of their single-instance lock.
std::wstring ExecutableCaption(std::wstring_view executablePath);

}  // namespace vellora::win32
