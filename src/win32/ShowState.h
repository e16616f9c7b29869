#pragma once

#include <windows.h>

#include <optional>

#include "platform/Ports.h"

namespace vellora::win32 {

// Showing, hiding and placing a top-level window for the Window port. The system shows a
// window whenever it is placed with a show command, so a hidden window is placed with SW_HIDE
// and the state it was given waits here until it is shown.
class ShowState {
 public:
  // Whether showing the window makes it the active one.
  explicit ShowState(bool activates) : activates_(activates) {}

  void Show(HWND window);
  void Hide(HWND window);
  bool Visible(HWND window) const;
  WindowPlacement Placement(HWND window) const;
  void SetPlacement(HWND window, const WindowPlacement& placement);

 private:
  bool activates_;
  std::optional<WindowState> stateWhileHidden_;
};

}  // namespace vellora::win32
