#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "win32/FormWindow.h"

namespace vellora::win32 {

// The glass's short messages: black bold text on white, a control of its own above the
// picture's top-left corner, so that it is never enlarged, flipped or painted over by the
// picture. Its size is always that of its text.
class MessageLabel final : public FormWindow {
 public:
  MessageLabel() = default;
  ~MessageLabel() override;

  // Hidden, with the text "Message". False when the window or its font could not be made; the
  // parent's creation fails with it.
  bool Create(HWND parent);
  // Takes the text, fits itself to it and shows it at once.
  void ShowText(std::string_view utf8);
  void Hide();

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT WMEraseBkgnd();
  void WMPaint();
  LRESULT WMGetFont() const;
  void SetText(const std::wstring& text);
  SIZE TextSize(const std::wstring& text) const;

  HFONT font_ = nullptr;
};

}  // namespace vellora::win32
