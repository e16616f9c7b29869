#include "win32/ImageView.h"

#include <stdexcept>

#include "win32/FormWindow.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {

bool ImageView::Create(HWND parent) {
  try {
    CreateForm({.ClassName = L"TImage",
                .Caption = L"ImageZoom",
                .Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                .Parent = parent},
               &ImageView::WndProc, this);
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

LRESULT CALLBACK ImageView::WndProc(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept {
  ImageView* view = FormOf<ImageView>(window, message, lParam);
  if (view == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCCREATE) view->window_ = window;
  return view->HandleMessage(message, wParam, lParam);
}

LRESULT ImageView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return WMEraseBkgnd();
    case WM_NCDESTROY:
      WMNCDestroy();
      return 0;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT ImageView::WMEraseBkgnd() { return 1; }

void ImageView::WMNCDestroy() {
  DetachForm(window_);
  window_ = nullptr;
}

}  // namespace vellora::win32
