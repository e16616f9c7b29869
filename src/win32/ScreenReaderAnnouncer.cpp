#include "win32/ScreenReaderAnnouncer.h"

#include <oleauto.h>
#include <unknwn.h>

#include <string>

#include "win32/LibraryFunction.h"
#include "win32/Text.h"

namespace vellora::win32 {
namespace {

// UI Automation's notification, from Windows 10 version 1709 on: the provider of the window's
// own element, and the notification raised on it. The kinds and processing rules are those of
// the system's headers: other (4), and the most recent of the important ones (2).
using HostProviderFromWindow = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotification = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
constexpr int kNotificationKindOther = 4;
constexpr int kImportantMostRecent = 2;
// EVENT_OBJECT_LIVEREGIONCHANGED, which the headers give from Windows 8 on.
constexpr DWORD kLiveRegionChanged = 0x8019;

// From the system's folder only; loaded once for the process's life.
template <typename Function>
Function SystemFunction(const char* name) {
  static const HMODULE automation =
      LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  return LibraryFunction<Function>(automation, name);
}

}  // namespace

bool ScreenReaderAnnouncer::Create(HWND parent) {
  label_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_NOPREFIX, 0, 0, 0, 0, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  return label_ != nullptr;
}

void ScreenReaderAnnouncer::Announce(std::string_view text) const {
  if (label_ == nullptr || text.empty()) return;
  const std::wstring spoken = ToUtf16(text);
  if (Notify(spoken)) return;
  SetWindowTextW(label_, spoken.c_str());
  NotifyWinEvent(kLiveRegionChanged, label_, OBJID_CLIENT, CHILDID_SELF);
}

bool ScreenReaderAnnouncer::Notify(const std::wstring& text) const {
  static const auto hostProvider =
      SystemFunction<HostProviderFromWindow>("UiaHostProviderFromHwnd");
  static const auto raise = SystemFunction<RaiseNotification>("UiaRaiseNotificationEvent");
  if (hostProvider == nullptr || raise == nullptr) return false;
  IUnknown* provider = nullptr;
  if (FAILED(hostProvider(GetParent(label_), &provider)) || provider == nullptr) return false;
  BSTR display = SysAllocString(text.c_str());
  BSTR activity = SysAllocString(L"Vellora.Status");
  const bool raised =
      SUCCEEDED(raise(provider, kNotificationKindOther, kImportantMostRecent, display, activity));
  SysFreeString(display);
  SysFreeString(activity);
  provider->Release();
  return raised;
}

}  // namespace vellora::win32
