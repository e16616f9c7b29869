/*
 * Ties window objects to system windows. CreateForm registers the class on first use and passes
 * the object as the creation parameter. The shared procedure stores that object in the window's
 * user data at WM_NCCREATE and routes every later message to its HandleMessage. The link is cut at
 * WM_NCDESTROY or in the destructor, after which messages go to DefWindowProc. Helpers also change
 * extended styles and centre a frame on the primary screen.
 */
#include "win32/FormWindow.h"

#include <string>

#include "win32/Text.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {
namespace {

void RegisterFormClass(const FormDescription& form, WNDPROC procedure, HINSTANCE instance) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  // A class already registered in this module is reused as it stands: a later form with the same
  // class name but another background gets the first form's background.
  if (GetClassInfoExW(instance, form.ClassName, &existing)) return;

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = form.Background;
  windowClass.lpszClassName = form.ClassName;
  if (RegisterClassExW(&windowClass) == 0) {
    ThrowLastError("RegisterClassExW(" + ToUtf8(form.ClassName) + ")");
  }
}

}  // namespace

FormWindow::~FormWindow() {
  if (window_ == nullptr) return;
  // The user data is cleared first, so the messages DestroyWindow sends cannot reach this object
  // while it is being destroyed.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

void FormWindow::CreateForm(const FormDescription& form) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterFormClass(form, &FormWindow::WndProc, instance);
  const RECT& r = form.Bounds;
  const HWND window =
      CreateWindowExW(form.ExStyle, form.ClassName, form.Caption, form.Style, r.left, r.top,
                      r.right - r.left, r.bottom - r.top, form.Parent, nullptr, instance, this);
  if (window == nullptr) ThrowLastError("CreateWindowExW(" + ToUtf8(form.ClassName) + ")");
}

LRESULT FormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultHandler(message, wParam, lParam);
}

LRESULT FormWindow::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK FormWindow::WndProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept {
  if (message == WM_NCCREATE) {
    auto* form =
        static_cast<FormWindow*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    // WM_NCCREATE arrives before CreateWindowExW returns, so window_ is set here rather than from
    // CreateWindowExW's result.
    form->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages before WM_NCCREATE, or after the link is cut, have no object and go to DefWindowProc.
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // Late messages must reach no object that may be gone.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    form->window_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return form->HandleMessage(message, wParam, lParam);
}

void ChangeExStyle(HWND window, LONG_PTR add, LONG_PTR remove) {
  // Both calls return the style, which may be zero: only the last error tells a failure.
  SetLastError(0);
  const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
  if (exStyle == 0 && GetLastError() != 0) ThrowLastError("GetWindowLongPtrW");
  SetLastError(0);
  // Example: exStyle 0x100, add 0x80 and remove 0x100 give 0x80. A bit in both add and remove ends
  // up cleared.
  if (SetWindowLongPtrW(window, GWL_EXSTYLE, (exStyle | add) & ~remove) == 0 &&
      GetLastError() != 0) {
    ThrowLastError("SetWindowLongPtrW");
  }
}

RECT CentredOnPrimaryScreen(int clientWidth, int clientHeight, DWORD style, DWORD exStyle) {
  RECT frame{0, 0, clientWidth, clientHeight};
  // The client rectangle grows by the frame that the style adds, so the width and height below
  // include the frame.
  Check(AdjustWindowRectEx(&frame, style, FALSE, exStyle), "AdjustWindowRectEx");
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // Half of the spare space goes on each side: a 400-wide frame on a 1920-wide screen starts at
  // 760. A frame wider than the screen gets a negative left.
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  return {left, top, left + width, top + height};
}

}  // namespace vellora::win32
