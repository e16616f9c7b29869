#pragma once

#include "win32/ApplicationWindow.h"
#include "win32/HiddenForm.h"
#include "win32/TahomaFont.h"

namespace vellora::win32 {

// The window of every setting. Its close box only hides it: the program goes on with the glass.
class OptionsForm final : public HiddenForm {
 public:
  explicit OptionsForm(const ApplicationWindow& application);

  // The red warnings that the glass is too big to step aside: below "Never cursor under
  // glass", and beside the secure distance.
  void ShowWarnings(bool fixed, bool secure);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  HWND CreateWarning(int left, int top);
  LRESULT WMCtlColorStatic(HDC dc, HWND control) const;

  TahomaFont boldFont_{8, ScreenPixelsPerInch(), FW_BOLD};
  HWND LabelWarningFixed = nullptr;
  HWND LabelWarningSecure = nullptr;
};

}  // namespace vellora::win32
