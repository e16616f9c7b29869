/*
 * Paints one border strip as a child panel in a single colour. Place and Recolour store the colour
 * in colour_, and both the erase and the paint messages fill the whole client area from it. A
 * colour change therefore needs only an invalidation.
 */
#include "win32/BorderStrip.h"

#include <stdexcept>

#include "win32/FormWindow.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {

// CreateForm reports failure as a runtime_error, which becomes a false answer here.
bool BorderStrip::Create(HWND parent) {
  try {
    CreateForm({.ClassName = L"TPanel",
                .Caption = name_,
                .Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                .Parent = parent});
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

void BorderStrip::Place(const Rect& bounds, COLORREF colour) {
  colour_ = colour;
  Check(SetWindowPos(window_, nullptr, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE),
        "SetWindowPos");
  // A strip whose size did not change would keep its old colour without this.
  Check(InvalidateRect(window_, nullptr, TRUE), "InvalidateRect");
  // UpdateWindow paints at once instead of waiting for the message loop's next WM_PAINT.
  Check(UpdateWindow(window_), "UpdateWindow");
}

void BorderStrip::Recolour(COLORREF colour) {
  colour_ = colour;
  // Without UpdateWindow the new fill waits for the next WM_PAINT.
  Check(InvalidateRect(window_, nullptr, TRUE), "InvalidateRect");
}

LRESULT BorderStrip::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return WMEraseBkgnd(reinterpret_cast<HDC>(wParam));
    case WM_PAINT:
      WMPaint();
      return 0;
  }
  return DefaultHandler(message, wParam, lParam);
}

LRESULT BorderStrip::WMEraseBkgnd(HDC dc) {
  Fill(dc);
  // A nonzero answer tells the system the background is erased, so it erases nothing of its own.
  return 1;
}

void BorderStrip::WMPaint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window_, &paint);
  if (dc == nullptr) return;
  Fill(dc);
  EndPaint(window_, &paint);
}

void BorderStrip::Fill(HDC dc) const {
  RECT client;
  if (!GetClientRect(window_, &client)) return;
  // SetDCBrushColor fails only for a bad DC, where nothing could be painted anyway.
  SetDCBrushColor(dc, colour_);
  // The stock DC brush paints in the colour just set into the DC, so no brush is created or freed.
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

}  // namespace vellora::win32
