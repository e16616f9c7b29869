#pragma once

#include <windows.h>

#include <string>

namespace vellora::win32 {

// What a screen reader reads for a control in place of its own text: a name, and its text as the
// description, through the system's annotation of accessible objects. Without that service the
// control keeps the name its text gives it, and the answer is false.
bool NameForScreenReaders(HWND control, const std::wstring& name, const std::wstring& description);

// The description a screen reader reads after a control's name and value; none when empty. False
// without the annotation service.
bool DescribeForScreenReaders(HWND control, const std::wstring& description);

}  // namespace vellora::win32
