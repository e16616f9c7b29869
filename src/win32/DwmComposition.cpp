#include "win32/DwmComposition.h"

namespace vellora::win32 {
namespace {

constexpr UINT kDisableComposition = 0;  // DWM_EC_DISABLECOMPOSITION
constexpr UINT kEnableComposition = 1;   // DWM_EC_ENABLECOMPOSITION

template <class Function>
Function Lookup(HMODULE library, const char* name) {
  // Going through the generic function pointer type is the documented way to convert a
  // looked-up address without a warning about mismatched signatures.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

}  // namespace

DwmComposition::DwmComposition() : library_(LoadLibraryW(L"DWMAPI.dll")) {
  if (library_ == nullptr) return;
  isCompositionEnabled_ = Lookup<IsCompositionEnabledFn>(library_, "DwmIsCompositionEnabled");
  enableComposition_ = Lookup<EnableCompositionFn>(library_, "DwmEnableComposition");
}

DwmComposition::~DwmComposition() {
  if (library_ != nullptr) FreeLibrary(library_);
}

bool DwmComposition::Enabled() const {
  BOOL enabled = FALSE;
  return isCompositionEnabled_ != nullptr && SUCCEEDED(isCompositionEnabled_(&enabled)) &&
         enabled != FALSE;
}

void DwmComposition::Enable(bool on) {
  if (enableComposition_ != nullptr) {
    enableComposition_(on ? kEnableComposition : kDisableComposition);
  }
}

}  // namespace vellora::win32
