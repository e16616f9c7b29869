#pragma once

#include <windows.h>

#include "platform/Ports.h"
#include "win32/ApplicationWindow.h"
#include "win32/ShowState.h"

namespace vellora::win32 {

// The frame the user drags and sizes over the screen to select the active zone. Its close box
// only hides it.
class ZoneForm final : public Window {
 public:
  explicit ZoneForm(const ApplicationWindow& application);
  ~ZoneForm() override;
  ZoneForm(const ZoneForm&) = delete;
  ZoneForm& operator=(const ZoneForm&) = delete;

  HWND Handle() const { return window_; }

  void Show() override;
  void Hide() override;
  bool Visible() const override;
  WindowPlacement Placement() const override;
  void SetPlacement(const WindowPlacement& placement) override;

 private:
  static LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void FormClose();
  void WMNCDestroy();

  HWND window_ = nullptr;
  ShowState showState_{true};
};

}  // namespace vellora::win32
