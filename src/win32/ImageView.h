#pragma once

#include <windows.h>

#include "platform/Geometry.h"

namespace vellora::win32 {

// The glass's picture of the magnified screen. Whatever it shows covers it whole, so it never
// erases a background that would only flicker through.
class ImageView {
 public:
  ImageView() = default;
  ImageView(const ImageView&) = delete;
  ImageView& operator=(const ImageView&) = delete;

  // False when the window could not be made; the parent's creation fails with it.
  bool Create(HWND parent);
  void Place(const Rect& bounds);

 private:
  static LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT WMEraseBkgnd();
  void WMNCDestroy();

  HWND window_ = nullptr;
};

}  // namespace vellora::win32
