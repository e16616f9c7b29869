#include "win32/MessageBoxDialogs.h"

#include <windows.h>

#include "app/Program.h"
#include "win32/Text.h"

namespace vellora::win32 {

void MessageBoxDialogs::ShowMessage(std::string_view text) {
  ShowTitledMessage(kProgramTitle, text);
}

void MessageBoxDialogs::ShowTitledMessage(std::string_view title, std::string_view text) {
  const std::wstring message = ToUtf16(text);
  const std::wstring caption = ToUtf16(title);
  // A box that cannot be shown leaves its text to a debugger: there is nowhere else to tell.
  if (MessageBoxW(application_.Handle(), message.c_str(), caption.c_str(), MB_OK) == 0) {
    OutputDebugStringW(message.c_str());
  }
}

bool MessageBoxDialogs::AskYesNo(std::string_view text) {
  const std::wstring message = ToUtf16(text);
  const std::wstring caption = ToUtf16(kProgramTitle);
  const int answer =
      MessageBoxW(application_.Handle(), message.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION);
  if (answer == 0) OutputDebugStringW(message.c_str());
  return answer == IDYES;
}

}  // namespace vellora::win32
