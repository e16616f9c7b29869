/*
 * Carries window states between the platform's WindowState and Win32 show commands and placements.
 * SetPlacement on a hidden window stores the requested state in stateWhileHidden_ instead of
 * applying it. Placement then reports that stored state for as long as the window stays hidden.
 * Show consumes it to choose the show command.
 */
#include "win32/ShowState.h"

#include "win32/Win32Error.h"

namespace vellora::win32 {
namespace {

// Only the three minimised commands read as Minimised and SW_SHOWMAXIMIZED as Maximised; SW_HIDE
// and every other command read as Normal.
WindowState StateOf(UINT showCmd) {
  switch (showCmd) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      return WindowState::Minimised;
    case SW_SHOWMAXIMIZED:
      return WindowState::Maximised;
    default:
      return WindowState::Normal;
  }
}

UINT ShowCommandOf(WindowState state) {
  switch (state) {
    case WindowState::Minimised:
      return SW_SHOWMINIMIZED;
    case WindowState::Maximised:
      return SW_SHOWMAXIMIZED;
    case WindowState::Normal:
      break;
  }
  return SW_SHOWNORMAL;
}

}  // namespace

void ShowState::Show(HWND window) {
  // With no stored state, the window comes back as last placed.
  int command = activates_ ? SW_SHOW : SW_SHOWNOACTIVATE;
  if (stateWhileHidden_) {
    switch (*stateWhileHidden_) {
      case WindowState::Minimised:
        command = activates_ ? SW_SHOWMINIMIZED : SW_SHOWMINNOACTIVE;
        break;
      case WindowState::Maximised:
        // Maximised ignores activates_, since this command has no non-activating form.
        command = SW_SHOWMAXIMIZED;
        break;
      case WindowState::Normal:
        command = activates_ ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE;
        break;
    }
    // The stored state is used once; a later Hide and Show uses the plain commands.
    stateWhileHidden_.reset();
  }
  ShowWindow(window, command);
}

void ShowState::Hide(HWND window) { ShowWindow(window, SW_HIDE); }

bool ShowState::Visible(HWND window) const { return IsWindowVisible(window) != FALSE; }

WindowPlacement ShowState::Placement(HWND window) const {
  WINDOWPLACEMENT system{};
  system.length = sizeof(system);
  Check(GetWindowPlacement(window, &system), "GetWindowPlacement");
  WindowPlacement placement;
  placement.Flags = static_cast<int>(system.flags);
  placement.State = StateOf(system.showCmd);
  // A window placed while hidden carries SW_HIDE, which reads as Normal. For example, Maximised
  // requested while hidden is reported as Maximised instead.
  if (stateWhileHidden_ && !Visible(window)) placement.State = *stateWhileHidden_;
  placement.MinPosition = {system.ptMinPosition.x, system.ptMinPosition.y};
  placement.MaxPosition = {system.ptMaxPosition.x, system.ptMaxPosition.y};
  const RECT& r = system.rcNormalPosition;
  placement.NormalPosition = {r.left, r.top, r.right, r.bottom};
  return placement;
}

void ShowState::SetPlacement(HWND window, const WindowPlacement& placement) {
  const bool visible = Visible(window);
  WINDOWPLACEMENT system{};
  system.length = sizeof(system);
  system.flags = static_cast<UINT>(placement.Flags);
  // SW_HIDE keeps a hidden window hidden, since any other show command would show it.
  system.showCmd = visible ? ShowCommandOf(placement.State) : SW_HIDE;
  system.ptMinPosition = {placement.MinPosition.X, placement.MinPosition.Y};
  system.ptMaxPosition = {placement.MaxPosition.X, placement.MaxPosition.Y};
  const Rect& r = placement.NormalPosition;
  system.rcNormalPosition = {r.Left, r.Top, r.Right, r.Bottom};
  Check(SetWindowPlacement(window, &system), "SetWindowPlacement");
  // On a visible window the state took effect, so any stored state is stale.
  if (visible) {
    stateWhileHidden_.reset();
  } else {
    stateWhileHidden_ = placement.State;
  }
}

}  // namespace vellora::win32
