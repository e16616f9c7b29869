#pragma once

#include <windows.h>
// The toolbar's declarations need the types of windows.h first.
#include <shellapi.h>

#include "platform/Ports.h"

namespace vellora::win32 {

// The glass's notices from the shell about its toolbar, such as another toolbar that moved.
inline constexpr UINT kAppBarMessage = WM_APP + 21;

// The glass window as an application desktop toolbar of the shell (SHAppBarMessage), which keeps
// maximised windows clear of the strip it holds.
class ShellAppBar final : public AppBar {
 public:
  explicit ShellAppBar(HWND window) : window_(window) {}

  // ABM_NEW: false when the shell refuses, or already has the window on its list.
  bool Register() override;
  // ABM_QUERYPOS: the shell narrows the rectangle to leave out other toolbars at that edge.
  Rect QueryPosition(DockEdge edge, const Rect& strip) override;
  // ABM_SETPOS: the shell takes the rectangle, narrowed again if need be, out of the work area.
  Rect SetPosition(DockEdge edge, const Rect& strip) override;
  // ABM_REMOVE: the work area gets the strip back.
  void Remove() override;

 private:
  Rect Ask(DWORD message, DockEdge edge, const Rect& strip) const;

  HWND window_;
};

}  // namespace vellora::win32
