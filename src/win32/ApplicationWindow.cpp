/*
 * Wraps the hidden window that owns the rest of an instance. The constructor creates it as a popup
 * of its own class. Its methods read and set its caption, keep it off the taskbar, and use its
 * class and caption to find and raise the window of an earlier instance. Messages reach
 * HandleMessage through FormWindow's shared procedure; WM_CLOSE becomes the OnClose callback and
 * every other message goes to the default handler.
 */
#include "win32/ApplicationWindow.h"

#include <iterator>

#include "win32/FormWindow.h"
#include "win32/Text.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {

ApplicationWindow::ApplicationWindow(const std::wstring& caption) {
  CreateForm({.ClassName = L"TApplication", .Caption = caption.c_str(), .Style = WS_POPUP});
}

std::wstring ApplicationWindow::Caption() const {
  // The length plus one leaves room for the null that GetWindowTextW writes, and resize then trims
  // to the count it copied: a caption of 7 characters comes back as 7.
  std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(window_)) + 1, L'\0');
  caption.resize(static_cast<std::size_t>(
      GetWindowTextW(window_, caption.data(), static_cast<int>(caption.size()))));
  return caption;
}

void ApplicationWindow::SetCaption(std::string_view utf8) {
  Check(SetWindowTextW(window_, ToUtf16(utf8).c_str()), "SetWindowTextW");
}

void ApplicationWindow::BecomeToolWindow() {
  ShowWindow(window_, SW_HIDE);
  ChangeExStyle(window_, WS_EX_TOOLWINDOW, 0);
  ShowWindow(window_, SW_SHOWNA);
}

void ApplicationWindow::ActivatePrimaryInstance() const {
  wchar_t className[257];
  wchar_t caption[257];
  // Without a class name there is nothing to search by, so no window is raised.
  if (GetClassNameW(window_, className, static_cast<int>(std::size(className))) == 0) return;
  GetWindowTextW(window_, caption, static_cast<int>(std::size(caption)));

  // Windows come in Z-order, newest first: this instance's own owner is found first, and the
  // next one with the same class and caption is the primary instance's.
  const HWND own = FindWindowW(className, caption);
  if (own == nullptr) return;
  DWORD process = 0;
  GetWindowThreadProcessId(own, &process);
  // The next match is taken as the other instance's only when the first match is this process's
  // own window.
  if (process != GetCurrentProcessId()) return;
  const HWND primary = FindWindowExW(nullptr, own, className, caption);
  if (primary == nullptr) return;

  // A minimised primary window is only restored, since the restore also activates it.
  if (IsIconic(primary)) {
    ShowWindow(primary, SW_RESTORE);
    return;
  }
  SetForegroundWindow(primary);
  // The primary owner is hidden, so its last active popup is brought up when that popup is visible
  // and enabled; otherwise the owner itself is.
  const HWND popup = GetLastActivePopup(primary);
  if (popup != nullptr && popup != primary && IsWindowVisible(popup) && IsWindowEnabled(popup)) {
    BringWindowToTop(popup);
  } else {
    BringWindowToTop(primary);
  }
}

LRESULT ApplicationWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      // WM_CLOSE never reaches DefWindowProc, which would destroy the window; OnClose decides what
      // happens instead.
      HandleClose();
      return 0;
  }
  return DefaultHandler(message, wParam, lParam);
}

void ApplicationWindow::HandleClose() {
  // With no handler set, a close request does nothing.
  if (OnClose) OnClose();
}

}  // namespace vellora::win32
