/*
 * Turns a system error code into UTF-8 text without trailing line breaks or spaces, and throws a
 * runtime_error naming the failed call with that text.
 */
#include "win32/Win32Error.h"

#include <stdexcept>

#include "win32/Text.h"

namespace vellora::win32 {

std::string SystemMessage(DWORD code) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  if (length == 0) return "system error " + std::to_string(code);
  std::wstring text(buffer, length);
  LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) {
    text.pop_back();
  }
  return ToUtf8(text);
}

void ThrowLastError(std::string_view call) {
  // Read before anything else runs, since later system calls such as FormatMessageW may change the
  // thread's last error.
  const DWORD code = GetLastError();
  throw std::runtime_error(std::string(call) + " failed: " + SystemMessage(code));
}

}  // namespace vellora::win32
