#include "win32/CaptureExclusion.h"

namespace vellora::win32 {
namespace {

// Known to the system from Windows 10 version 2004 on; older ones refuse it.
constexpr DWORD kExcludeFromCapture = 0x00000011;  // WDA_EXCLUDEFROMCAPTURE

using SetDisplayAffinityFn = BOOL(WINAPI*)(HWND, DWORD);

}  // namespace

// From Windows 10 version 2004 on, a copy of the desktop includes layered windows, so a glass
// over its own source would show itself, enlarged again in every frame. Excluded from capture,
// it never reaches its own copy. On older systems a plain copy leaves layered windows out, which
// is what the placement style relies on, so there a missing function or a refusal changes
// nothing. Looked up at run time because older systems lack the export.
void ExcludeFromCapture(HWND window) {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return;
  // Going through the generic function pointer type converts a looked-up address without a
  // warning about mismatched signatures.
  const auto setDisplayAffinity = reinterpret_cast<SetDisplayAffinityFn>(
      reinterpret_cast<void (*)()>(GetProcAddress(user32, "SetWindowDisplayAffinity")));
  if (setDisplayAffinity != nullptr) setDisplayAffinity(window, kExcludeFromCapture);
}

}  // namespace vellora::win32
