#pragma once

// The core's strings are UTF-8; the system's are UTF-16 or in its ANSI code page.

#include <windows.h>

#include <string>
#include <string_view>

namespace vellora::win32 {

std::wstring ToUtf16(std::string_view text, UINT codePage = CP_UTF8);
std::string FromUtf16(std::wstring_view text, UINT codePage);

inline std::string ToUtf8(std::wstring_view text) { return FromUtf16(text, CP_UTF8); }

// The text a window of this process shows.
std::wstring WindowText(HWND window);

}  // namespace vellora::win32
