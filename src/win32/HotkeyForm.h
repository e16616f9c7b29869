#pragma once

#include <functional>

#include "platform/Ports.h"
#include "win32/ApplicationWindow.h"
#include "win32/HiddenForm.h"

namespace vellora::win32 {

// The dialog that edits one hotkey. The program's hotkeys are registered on this window, so
// their WM_HOTKEY messages arrive here.
class HotkeyForm final : public HiddenForm, public HotkeyRegistrar {
 public:
  explicit HotkeyForm(const ApplicationWindow& application);

  // False when the system refuses, usually because another program holds the combination.
  bool Register(int id, unsigned modifiers, unsigned keyCode) override;
  void Unregister(int id) override;

  // A registered hotkey was pressed: its id.
  std::function<void(int)> OnHotkey;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void WMHotkey(int id);
};

}  // namespace vellora::win32
