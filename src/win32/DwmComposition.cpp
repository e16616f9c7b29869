/*
 * Loads the DWM library at construction and looks up its two functions. A missing library or
 * function leaves a null pointer, and the methods then answer false or do nothing. The library is
 * freed with the object.
 */
#include "win32/DwmComposition.h"

#include "win32/LibraryFunction.h"

namespace vellora::win32 {
namespace {

constexpr UINT kDisableComposition = 0;  // DWM_EC_DISABLECOMPOSITION
constexpr UINT kEnableComposition = 1;   // DWM_EC_ENABLECOMPOSITION

}  // namespace

DwmComposition::DwmComposition() : library_(LoadLibraryW(L"DWMAPI.dll")) {
  if (library_ == nullptr) return;
  isCompositionEnabled_ =
      LibraryFunction<IsCompositionEnabledFn>(library_, "DwmIsCompositionEnabled");
  enableComposition_ = LibraryFunction<EnableCompositionFn>(library_, "DwmEnableComposition");
}

DwmComposition::~DwmComposition() {
  if (library_ != nullptr) FreeLibrary(library_);
}

bool DwmComposition::Enabled() const {
  BOOL enabled = FALSE;
  // A failed query counts as composition off.
  return isCompositionEnabled_ != nullptr && SUCCEEDED(isCompositionEnabled_(&enabled)) &&
         enabled != FALSE;
}

void DwmComposition::Enable(bool on) {
  if (enableComposition_ != nullptr) {
    enableComposition_(on ? kEnableComposition : kDisableComposition);
  }
}

}  // namespace vellora::win32
