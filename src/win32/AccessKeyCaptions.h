#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace vellora::win32 {

// Shows each control's caption with an access key, as many keys of their own as the captions
// allow. A label among them shows its key underlined and hands the focus to the control after
// it on Alt with the key.
void ShowWithAccessKeys(const std::vector<std::pair<HWND, std::wstring>>& captions);

}  // namespace vellora::win32
