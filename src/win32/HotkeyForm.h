#pragma once

#include <windows.h>

#include "platform/Ports.h"
#include "win32/ApplicationWindow.h"

namespace vellora::win32 {

// The dialog that edits one hotkey. The program's hotkeys are registered on this window, so
// their WM_HOTKEY messages arrive here. Its close box only hides it.
class HotkeyForm final : public HotkeyRegistrar {
 public:
  explicit HotkeyForm(const ApplicationWindow& application);
  ~HotkeyForm() override;
  HotkeyForm(const HotkeyForm&) = delete;
  HotkeyForm& operator=(const HotkeyForm&) = delete;

  HWND Handle() const { return window_; }

  // False when the system refuses, usually because another program holds the combination.
  bool Register(int id, unsigned modifiers, unsigned keyCode) override;
  void Unregister(int id) override;

 private:
  static LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void FormClose();
  void WMNCDestroy();

  HWND window_ = nullptr;
};

}  // namespace vellora::win32
