#pragma once

#include <windows.h>

#include "platform/Geometry.h"
#include "win32/FormWindow.h"

namespace vellora::win32 {

// The glass's picture of the magnified screen. Whatever it shows covers it whole, so it never
// erases a background that would only flicker through.
class ImageView final : public FormWindow {
 public:
  ImageView() = default;

  // False when the window could not be made; the parent's creation fails with it.
  bool Create(HWND parent);
  void Place(const Rect& bounds);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT WMEraseBkgnd();
};

}  // namespace vellora::win32
