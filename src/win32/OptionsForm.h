#pragma once

#include <windows.h>

#include "platform/Ports.h"
#include "win32/ApplicationWindow.h"
#include "win32/ShowState.h"

namespace vellora::win32 {

// The window of every setting. Its close box only hides it: the program goes on with the glass.
class OptionsForm final : public Window {
 public:
  explicit OptionsForm(const ApplicationWindow& application);
  ~OptionsForm() override;
  OptionsForm(const OptionsForm&) = delete;
  OptionsForm& operator=(const OptionsForm&) = delete;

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
