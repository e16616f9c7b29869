#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <windows.h>

namespace vellora::win32 {

// The hidden window that owns every other window of an instance. Its caption starts as the one
// derived from the executable, by which a second instance finds the first.
class ApplicationWindow {
 public:
  explicit ApplicationWindow(const std::wstring& caption);
  ~ApplicationWindow();
  ApplicationWindow(const ApplicationWindow&) = delete;
  ApplicationWindow& operator=(const ApplicationWindow&) = delete;

  HWND Handle() const { return window_; }
  std::wstring Caption() const;
  void SetCaption(std::string_view utf8);
  // Keeps the owner of the program's windows off the taskbar: hidden, made a tool window and
  // shown again, it stays a zero-size window at the screen's origin.
  void BecomeToolWindow();
  // Brings the primary instance's windows to the front, when this instance still carries the
  // caption that both derive from their executable.
  void ActivatePrimaryInstance() const;

  // Closing the owner closes the program.
  std::function<void()> OnClose;

 private:
  static LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void FormClose();
  void WMNCDestroy();

  HWND window_ = nullptr;
};

}  // namespace vellora::win32
