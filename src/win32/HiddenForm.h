#pragma once

#include <functional>
#include <windows.h>

#include "platform/Ports.h"
#include "win32/FormWindow.h"
#include "win32/ShowState.h"

namespace vellora::win32 {

// A top-level window of the program that lives from start to end: created hidden, shown and
// hidden on request, and its close box only hides it.
class HiddenForm : public FormWindow, public Window {
 public:
  void Show() override { showState_.Show(window_); }
  void Hide() override { showState_.Hide(window_); }
  bool Visible() const override { return showState_.Visible(window_); }
  WindowPlacement Placement() const override { return showState_.Placement(window_); }
  void SetPlacement(const WindowPlacement& placement) override {
    showState_.SetPlacement(window_, placement);
  }

  // The user closed the window; it is hidden already.
  std::function<void()> OnClose;

 protected:
  HiddenForm() = default;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void FormClose() {
    Hide();
    if (OnClose) OnClose();
  }

 private:
  ShowState showState_{true};
};

}  // namespace vellora::win32
