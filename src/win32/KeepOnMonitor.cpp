/*
 * Moves a window that lies outside every monitor onto the work area of the nearest monitor,
 * keeping its size and its place in the z-order and leaving activation alone.
 */
#include "win32/KeepOnMonitor.h"

#include <algorithm>

namespace vellora::win32 {

void KeepOnMonitor(HWND window) {
  // A minimised window's rectangle is the system's parking place, not where it shows again.
  RECT bounds{};
  if (IsIconic(window) || !GetWindowRect(window, &bounds)) return;
  if (MonitorFromRect(&bounds, MONITOR_DEFAULTTONULL) != nullptr) return;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromRect(&bounds, MONITOR_DEFAULTTONEAREST), &monitor)) return;
  const RECT& area = monitor.rcWork;
  const LONG width = bounds.right - bounds.left;
  const LONG height = bounds.bottom - bounds.top;
  // The far edge is clamped first and the near edge last, so the near edge wins. For example, with
  // an area from 0 to 1920, a width of 2000 and a left of 2500, min(2500, -80) gives -80 and
  // max(0, -80) gives 0.
  const LONG left = std::max(area.left, std::min(bounds.left, area.right - width));
  const LONG top = std::max(area.top, std::min(bounds.top, area.bottom - height));
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace vellora::win32
