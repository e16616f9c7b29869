#pragma once

#include <windows.h>

#include "platform/Geometry.h"

namespace vellora::win32 {

// One side of the glass's border: a child window that paints itself in one solid colour and
// nothing else, whatever the theme or the parent would draw.
class BorderStrip {
 public:
  explicit BorderStrip(const wchar_t* name) : name_(name) {}
  BorderStrip(const BorderStrip&) = delete;
  BorderStrip& operator=(const BorderStrip&) = delete;

  // False when the window could not be made; the parent's creation fails with it.
  bool Create(HWND parent);
  // Moves and recolours the strip and repaints it at once.
  void Place(const Rect& bounds, COLORREF colour);

 private:
  static LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT WMEraseBkgnd(HDC dc);
  void WMPaint();
  void WMNCDestroy();
  void Fill(HDC dc) const;

  const wchar_t* name_;
  HWND window_ = nullptr;
  COLORREF colour_ = 0;
};

}  // namespace vellora::win32
