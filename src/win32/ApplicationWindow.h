#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "win32/FormWindow.h"

namespace vellora::win32 {

// The hidden window that owns every other window of an instance. Its caption starts as the one
// derived from the executable, by which a second instance finds the first.
class ApplicationWindow final : public FormWindow {
 public:
  explicit ApplicationWindow(const std::wstring& caption);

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
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void HandleClose();
};

}  // namespace vellora::win32
