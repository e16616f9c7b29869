#pragma once

#include <windows.h>

#include <functional>

#include "platform/Ports.h"
#include "win32/ContrastTheme.h"
#include "win32/FormWindow.h"
#include "win32/KeepOnMonitor.h"
#include "win32/ShowState.h"

namespace vellora::win32 {

// A top-level window of the program that lives from start to end: created hidden, shown and
// hidden on request, and its close box only hides it. Port is the window port it serves.
template <typename Port>
class HiddenFormOf : public FormWindow, public Port {
 public:
  void Show() override { showState_.Show(window_); }
  void Hide() override { showState_.Hide(window_); }
  bool Visible() const override { return showState_.Visible(window_); }
  WindowPlacement Placement() const override { return showState_.Placement(window_); }
  void SetPlacement(const WindowPlacement& placement) override {
    showState_.SetPlacement(window_, placement);
    KeepOnMonitor(window_);
  }

  // The user closed the window; it is hidden already.
  std::function<void()> OnClose;

 protected:
  HiddenFormOf() = default;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CLOSE) {
      HandleClose();
      return 0;
    }
    if (message == WM_DISPLAYCHANGE) KeepOnMonitor(window_);
    // A contrast theme turned on or off, or other system colours.
    if (message == WM_SYSCOLORCHANGE || message == WM_SETTINGCHANGE) RedrawInThemeColours(window_);
    return DefaultHandler(message, wParam, lParam);
  }
  void HandleClose() {
    Hide();
    if (OnClose) OnClose();
  }

 private:
  ShowState showState_{true};
};

using HiddenForm = HiddenFormOf<Window>;

}  // namespace vellora::win32
