#include "win32/CaptureExclusion.h"

#include "win32/LibraryFunction.h"

namespace vellora::win32 {
namespace {

constexpr DWORD kFirstExcludingBuild = 19041;  // Windows 10 version 2004

using GetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);

// The version the system really is: GetVersionEx answers only what the manifest declares.
// Looked up at run time, as ntdll's own function.
bool ThisSystemExcludesFromCapture() {
  const auto getVersion =
      LibraryFunction<GetVersionFn>(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion");
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof(version);
  if (getVersion == nullptr || getVersion(&version) != 0) return false;
  return SystemExcludesFromCapture(version.dwMajorVersion, version.dwBuildNumber);
}

bool ExclusionInForce(HWND window) {
  DWORD affinity = WDA_NONE;
  return GetWindowDisplayAffinity(window, &affinity) != FALSE && affinity == WDA_EXCLUDEFROMCAPTURE;
}

}  // namespace

bool SystemExcludesFromCapture(DWORD majorVersion, DWORD build) {
  return majorVersion > 10 || (majorVersion == 10 && build >= kFirstExcludingBuild);
}

// Since Windows 8 a plain copy of the screen under desktop composition includes layered windows,
// so the glass keeps out of its own picture only through this affinity. Changing the window's
// extended styles may drop it, hence the reading back.
bool KeepOutOfCapture(HWND window) {
  static const bool excludes = ThisSystemExcludesFromCapture();
  if (!excludes) return false;
  if (ExclusionInForce(window)) return true;
  return SetWindowDisplayAffinity(window, WDA_EXCLUDEFROMCAPTURE) != FALSE &&
         ExclusionInForce(window);
}

}  // namespace vellora::win32
