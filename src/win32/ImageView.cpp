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

LRESULT ImageView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return WMEraseBkgnd();
  }
  return DefaultHandler(message, wParam, lParam);
}

LRESULT ImageView::WMEraseBkgnd() { return 1; }

}  // namespace vellora::win32
