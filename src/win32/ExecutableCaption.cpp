/*
 * Derives an instance's starting caption from the path of its executable.
 */
#include "win32/ExecutableCaption.h"

#include <windows.h>

namespace vellora::win32 {

std::wstring ExecutableCaption(std::wstring_view executablePath) {
  std::wstring_view name = executablePath;
  if (const auto slash = name.find_last_of(L"\\/"); slash != std::wstring_view::npos) {
    name.remove_prefix(slash + 1);
  }
  // With no dot, find returns npos and substr keeps the whole name.
  name = name.substr(0, name.find(L'.'));
  std::wstring caption(name);
  if (caption.size() > 1) {
    // The first character keeps its case.
    CharLowerBuffW(caption.data() + 1, static_cast<DWORD>(caption.size() - 1));
  }
  return caption;
}

}  // namespace vellora::win32
