/*
 * A child window that paints a Bitmap32 it points to but does not own, so a shown image must
 * outlive its display. Show stores the pointer and repaints at once. WM_PAINT copies the bitmap's
 * DIB pixels at their own size, or fills black when there are none. CopyPicture stretches the
 * shown image into another DIB-backed bitmap.
 */
#include "win32/ImageView.h"

#include <algorithm>
#include <stdexcept>

#include "win32/DibPixelStorage.h"
#include "win32/FormWindow.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {

bool ImageView::Create(HWND parent) {
  // A runtime_error from CreateForm becomes false; other exceptions pass through.
  try {
    CreateForm(
        {.ClassName = L"TImage",
         .Caption = name_,
         .Style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (visible_ ? WS_VISIBLE : 0u),
         .Parent = parent});
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

void ImageView::Place(const Rect& bounds) {
  Check(SetWindowPos(window_, nullptr, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE),
        "SetWindowPos");
}

Rect ImageView::Bounds() const {
  RECT r;
  Check(GetWindowRect(window_, &r), "GetWindowRect");
  // Two points, so both corners turn from screen into parent client coordinates.
  MapWindowPoints(nullptr, GetParent(window_), reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right, r.bottom};
}

void ImageView::SetVisible(bool visible) { ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE); }

void ImageView::Show(const Bitmap32& image) {
  image_ = &image;
  // RDW_UPDATENOW paints before returning, so the frame appears now rather than when the queue is
  // idle.
  Check(RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW), "RedrawWindow");
}

void ImageView::CopyPicture(Bitmap32& target) const {
  // Only DIB-backed bitmaps take part: a target without storage, or an empty one, is left
  // untouched.
  const DibPixelStorage* into = DibStorageOf(target);
  if (into == nullptr || target.Empty()) return;
  const DibPixelStorage* from = image_ != nullptr ? DibStorageOf(*image_) : nullptr;
  if (from == nullptr || image_->Empty()) {
    // With no source the target is zeroed, matching the black that WMPaint shows.
    std::fill(target.Pixels().begin(), target.Pixels().end(), 0);
    return;
  }
  // COLORONCOLOR drops rows and columns when shrinking, with no blending.
  SetStretchBltMode(into->DC(), COLORONCOLOR);
  Check(StretchBlt(into->DC(), 0, 0, target.Width(), target.Height(), from->DC(), 0, 0,
                   image_->Width(), image_->Height(), SRCCOPY),
        "StretchBlt");
  // GDI may batch drawing; flushing makes the blit finish before the target's pixel memory is
  // read.
  GdiFlush();
}

LRESULT ImageView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return WMEraseBkgnd();
    case WM_PAINT:
      WMPaint();
      return 0;
  }
  return DefaultHandler(message, wParam, lParam);
}

// Nonzero tells Windows the background is erased, so nothing is painted under the picture before
// WMPaint covers it.
LRESULT ImageView::WMEraseBkgnd() { return 1; }

// Until the first frame the view is black, as a glass with nothing to show. A blit that fails
// (the screen locked, say) leaves the old picture for the next frame to replace.
void ImageView::WMPaint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window_, &paint);
  if (dc == nullptr) return;
  const DibPixelStorage* pixels = image_ != nullptr ? DibStorageOf(*image_) : nullptr;
  if (pixels != nullptr && !image_->Empty()) {
    // Drawn unscaled at the origin; any part of the window beyond the image is not painted here.
    BitBlt(dc, 0, 0, image_->Width(), image_->Height(), pixels->DC(), 0, 0, SRCCOPY);
  } else {
    FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  EndPaint(window_, &paint);
}

}  // namespace vellora::win32
