#include "win32/OptionsForm.h"

#include "glass/GlassOptions.h"
#include "win32/Text.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {
namespace {

constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU;
constexpr int kClientWidth = 665;
constexpr int kClientHeight = 512;
constexpr COLORREF kWarningRed = RGB(255, 0, 0);

}  // namespace

OptionsForm::OptionsForm(const ApplicationWindow& application) {
  CreateForm({.ClassName = L"TFormOptions",
              .Caption = L"Vellora Options",
              .Style = kStyle,
              .Bounds = CentredOnPrimaryScreen(kClientWidth, kClientHeight, kStyle, 0),
              .Parent = application.Handle(),
              .Background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)});
  LabelWarningFixed = CreateWarning(250, 300);
  LabelWarningSecure = CreateWarning(430, 340);
}

HWND OptionsForm::CreateWarning(int left, int top) {
  const std::wstring text = ToUtf16(kGlassTooBigWarning);
  const HWND label = CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | SS_LEFT | SS_NOPREFIX,
                                     left, top, 230, 16, window_, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  if (label == nullptr) ThrowLastError("CreateWindowExW");
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(boldFont_.Handle()), FALSE);
  return label;
}

void OptionsForm::ShowWarnings(bool fixed, bool secure) {
  ShowWindow(LabelWarningFixed, fixed ? SW_SHOWNA : SW_HIDE);
  ShowWindow(LabelWarningSecure, secure ? SW_SHOWNA : SW_HIDE);
}

LRESULT OptionsForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CTLCOLORSTATIC) {
    return WMCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
  }
  return HiddenForm::HandleMessage(message, wParam, lParam);
}

LRESULT OptionsForm::WMCtlColorStatic(HDC dc, HWND control) const {
  const bool warning = control == LabelWarningFixed || control == LabelWarningSecure;
  SetTextColor(dc, warning ? kWarningRed : GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace vellora::win32
