/*
 * Loads the common controls library and registers the window classes that the caller's flags name.
 */
#include "win32/CommonControls.h"

#include <windows.h>

// Its declarations build on those of windows.h.
#include <commctrl.h>

#include "win32/LibraryFunction.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {
namespace {

using InitCommonControlsExFn = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);

}  // namespace

void LoadCommonControls(DWORD classes) {
  // The handle is never freed, so the classes stay registered for the process's life.
  const HMODULE library = LoadLibraryW(L"comctl32.dll");
  if (library == nullptr) ThrowLastError("LoadLibraryW(comctl32.dll)");
  const auto initialise = LibraryFunction<InitCommonControlsExFn>(library, "InitCommonControlsEx");
  if (initialise == nullptr) ThrowLastError("GetProcAddress(InitCommonControlsEx)");
  // The size field goes first, as the structure demands.
  const INITCOMMONCONTROLSEX wanted{sizeof(INITCOMMONCONTROLSEX), classes};
  Check(initialise(&wanted), "InitCommonControlsEx");
}

}  // namespace vellora::win32
