#include "win32/HotkeyForm.h"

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
              .Background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)});
}

bool HotkeyForm::Register(int id, unsigned modifiers, unsigned keyCode) {
  return RegisterHotKey(window_, id, modifiers, keyCode) != FALSE;
}

// Unregistering an id that holds no hotkey fails harmlessly; the id is free either way.
void HotkeyForm::Unregister(int id) { UnregisterHotKey(window_, id); }

LRESULT HotkeyForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HOTKEY) {
    WMHotkey(static_cast<int>(wParam));
    return 0;
  }
  return HiddenForm::HandleMessage(message, wParam, lParam);
}

void HotkeyForm::WMHotkey(int id) {
  if (OnHotkey) OnHotkey(id);
}

}  // namespace vellora::win32
