/*
 * Puts the AppBar port onto SHAppBarMessage for one window. Each call starts from a zeroed
 * APPBARDATA naming that window. Register also sets the callback message. Both position calls go
 * through Ask, which sends an edge and a strip and hands back the rectangle the shell writes in.
 */
#include "win32/ShellAppBar.h"

namespace vellora::win32 {
namespace {

// None and Top both fall through to ABE_TOP, so DockEdge::None still names an edge the shell
// accepts.
UINT ShellEdge(DockEdge edge) {
  switch (edge) {
    case DockEdge::Left:
      return ABE_LEFT;
    case DockEdge::Right:
      return ABE_RIGHT;
    case DockEdge::Bottom:
      return ABE_BOTTOM;
    case DockEdge::Top:
    case DockEdge::None:
      break;
  }
  return ABE_TOP;
}

APPBARDATA BarData(HWND window) {
  APPBARDATA data{};
  data.cbSize = sizeof data;
  data.hWnd = window;
  return data;
}

}  // namespace

bool ShellAppBar::Register() {
  APPBARDATA data = BarData(window_);
  // The shell's later notices reach the window as kAppBarMessage; only ABM_NEW sets it.
  data.uCallbackMessage = kAppBarMessage;
  return SHAppBarMessage(ABM_NEW, &data) != FALSE;
}

// The shell always answers TRUE to these two and says what it grants in the rectangle.
Rect ShellAppBar::Ask(DWORD message, DockEdge edge, const Rect& strip) const {
  APPBARDATA data = BarData(window_);
  data.uEdge = ShellEdge(edge);
  data.rc = {strip.Left, strip.Top, strip.Right, strip.Bottom};
  // The return value is ignored; the shell's answer is the rectangle it writes back into data.rc.
  SHAppBarMessage(message, &data);
  return {data.rc.left, data.rc.top, data.rc.right, data.rc.bottom};
}

Rect ShellAppBar::QueryPosition(DockEdge edge, const Rect& strip) {
  return Ask(ABM_QUERYPOS, edge, strip);
}

Rect ShellAppBar::SetPosition(DockEdge edge, const Rect& strip) {
  return Ask(ABM_SETPOS, edge, strip);
}

void ShellAppBar::Remove() {
  APPBARDATA data = BarData(window_);
  SHAppBarMessage(ABM_REMOVE, &data);
}

}  // namespace vellora::win32
