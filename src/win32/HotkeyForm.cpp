#include "win32/HotkeyForm.h"

#include "win32/FormWindow.h"

namespace vellora::win32 {
namespace {

constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;
constexpr int kClientWidth = 342;
constexpr int kClientHeight = 110;

}  // namespace

HotkeyForm::HotkeyForm(const ApplicationWindow& application) {
  CreateForm({.ClassName = L"TFormEditSelectedHotkey",
              .Caption = L"Edit hotkey",
              .Style = kStyle,
              .ExStyle = kExStyle,
              .Bounds = CentredOnPrimaryScreen(kClientWidth, kClientHeight, kStyle, kExStyle),
              .Parent = application.Handle(),
              .Background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)},
             &HotkeyForm::WndProc, this);
}

HotkeyForm::~HotkeyForm() {
  if (window_ != nullptr) DestroyWindow(window_);
}

bool HotkeyForm::Register(int id, unsigned modifiers, unsigned keyCode) {
  return RegisterHotKey(window_, id, modifiers, keyCode) != FALSE;
}

// Unregistering an id that holds no hotkey fails harmlessly; the id is free either way.
void HotkeyForm::Unregister(int id) { UnregisterHotKey(window_, id); }

LRESULT CALLBACK HotkeyForm::WndProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept {
  HotkeyForm* form = FormOf<HotkeyForm>(window, message, lParam);
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCCREATE) form->window_ = window;
  return form->HandleMessage(message, wParam, lParam);
}

LRESULT HotkeyForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      FormClose();
      return 0;
    case WM_NCDESTROY:
      WMNCDestroy();
      return 0;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void HotkeyForm::FormClose() { ShowWindow(window_, SW_HIDE); }

void HotkeyForm::WMNCDestroy() {
  DetachForm(window_);
  window_ = nullptr;
}

}  // namespace vellora::win32
