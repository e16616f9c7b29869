#pragma once

#include <windows.h>

#include "platform/Geometry.h"
#include "win32/FormWindow.h"

namespace vellora::win32 {

// One side of the glass's border: a child window that paints itself in one solid colour and
// nothing else, whatever the theme or the parent would draw.
class BorderStrip final : public FormWindow {
 public:
  explicit BorderStrip(const wchar_t* name) : name_(name) {}

  // False when the window could not be made; the parent's creation fails with it.
  bool Create(HWND parent);
  // Moves and recolours the strip and repaints it at once.
  void Place(const Rect& bounds, COLORREF colour);
  // Recolours the strip; it repaints with its parent's next update.
  void Recolour(COLORREF colour);
  COLORREF Colour() const { return colour_; }

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT WMEraseBkgnd(HDC dc);
  void WMPaint();
  void Fill(HDC dc) const;

  const wchar_t* name_;
  COLORREF colour_ = 0;
};

}  // namespace vellora::win32
