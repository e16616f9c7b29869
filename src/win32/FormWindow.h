#pragma once

#include <windows.h>
// What every window of the program does the same way: its class registered once per process,
// its object reached from its window procedure, and its creation checked.

namespace vellora::win32 {

struct FormDescription {
  const wchar_t* ClassName = nullptr;
  const wchar_t* Caption = L"";
  DWORD Style = 0;
  DWORD ExStyle = 0;
  RECT Bounds{};          // the window rectangle: screen or, for a child, parent client
  HWND Parent = nullptr;  // owner of a top-level window, parent of a child
  HBRUSH Background = nullptr;
};

// Registers the class when this process has not yet and creates the window; the object
// passed is what FormOf finds from WM_NCCREATE on. Throws when either step fails.
HWND CreateForm(const FormDescription& form, WNDPROC procedure, void* object);

// The object a window procedure serves, or null before WM_NCCREATE.
template <class Form>
Form* FormOf(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    void* object = reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    return static_cast<Form*>(object);
  }
  return reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Forgets the object once the window is gone, so that late messages reach no freed object.
inline void DetachForm(HWND window) { SetWindowLongPtrW(window, GWLP_USERDATA, 0); }

// Adds and removes extended styles; throws when the window refuses.
void ChangeExStyle(HWND window, LONG_PTR add, LONG_PTR remove);

// The window rectangle of a window with that client size, centred on the primary screen.
RECT CentredOnPrimaryScreen(int clientWidth, int clientHeight, DWORD style, DWORD exStyle);

}  // namespace vellora::win32
