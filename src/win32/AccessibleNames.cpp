/*
 * Attaches screen-reader names and descriptions to windows through the accessibility annotation
 * service, which is created once and shared by every call.
 */
#include "win32/AccessibleNames.h"

// The annotation service's identifiers are defined in this file.
#include <initguid.h>
#include <oleacc.h>

namespace vellora::win32 {
namespace {

// The service, made once for the process on its thread of windows; nullptr where the system has
// none.
IAccPropServices* AnnotationService() {
  // A function-local static, so the service is created on the first call only, and a failure stays
  // nullptr for all later calls.
  static IAccPropServices* const service = [] {
    IAccPropServices* made = nullptr;
    const HRESULT result = CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                            IID_IAccPropServices, reinterpret_cast<void**>(&made));
    return SUCCEEDED(result) ? made : nullptr;
  }();
  return service;
}

}  // namespace

bool NameForScreenReaders(HWND control, const std::wstring& name, const std::wstring& description) {
  IAccPropServices* const service = AnnotationService();
  // The description is set only after the name succeeded; either failing gives false, possibly
  // with the name already set.
  return service != nullptr &&
         SUCCEEDED(service->SetHwndPropStr(control, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME,
                                           name.c_str())) &&
         SUCCEEDED(service->SetHwndPropStr(control, OBJID_CLIENT, CHILDID_SELF,
                                           PROPID_ACC_DESCRIPTION, description.c_str()));
}

bool DescribeForScreenReaders(HWND control, const std::wstring& description) {
  IAccPropServices* const service = AnnotationService();
  if (service == nullptr) return false;
  // An empty description removes the annotation rather than setting an empty string.
  if (description.empty()) {
    MSAAPROPID property = PROPID_ACC_DESCRIPTION;
    return SUCCEEDED(service->ClearHwndProps(control, OBJID_CLIENT, CHILDID_SELF, &property, 1));
  }
  return SUCCEEDED(service->SetHwndPropStr(control, OBJID_CLIENT, CHILDID_SELF,
                                           PROPID_ACC_DESCRIPTION, description.c_str()));
}

}  // namespace vellora::win32
