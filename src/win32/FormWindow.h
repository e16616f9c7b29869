#pragma once

#include <windows.h>

// What every window of the program does the same way: its class registered once per process,
// one window procedure that finds the object and hands it each message, and its creation
// checked.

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

class FormWindow {
 public:
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;
  // Destroys the window without handing it any more messages: the object is going.
  virtual ~FormWindow();

  HWND Handle() const { return window_; }

 protected:
  FormWindow() = default;
  // Registers the class when this process has not yet, and creates the window. Throws when
  // either step fails.
  void CreateForm(const FormDescription& form);
  // The window's own messages; what it does not handle goes to DefaultHandler.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;

 private:
  static LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
};

// Adds and removes extended styles; throws when the window refuses.
void ChangeExStyle(HWND window, LONG_PTR add, LONG_PTR remove);

// The window rectangle of a window with that client size, centred on the primary screen.
RECT CentredOnPrimaryScreen(int clientWidth, int clientHeight, DWORD style, DWORD exStyle);

}  // namespace vellora::win32
