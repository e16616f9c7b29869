// caret_target.exe: another program with a text caret, and not aware of pixel density. Its one
// window, of 400 x 300 logical pixels at (400, 300), takes the foreground and the keyboard focus
// and shows a caret 2 pixels wide and 16 high at (40, 30) of its client area, which has no
// frame. On a screen of more than 96 pixels per inch the system scales such a program: its
// window, and the caret in it, lie further out in physical pixels. It prints nothing.
#include <windows.h>

namespace {

constexpr wchar_t kClassName[] = L"VelloraE2ECaretTarget";
constexpr RECT kBounds{400, 300, 800, 600};
constexpr POINT kCaret{40, 30};

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    // As an edit control does: the caret while the window has the focus.
    case WM_SETFOCUS:
      CreateCaret(window, nullptr, 2, 16);
      SetCaretPos(kCaret.x, kCaret.y);
      ShowCaret(window);
      return 0;
    case WM_KILLFOCUS:
      DestroyCaret();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

// Unaware of density whatever the system's default for a program that says nothing. Looked up at
// run time, as older systems lack it.
void BecomeUnawareOfDensity() {
  using SetThreadContextFn = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);
  const auto setThreadContext = reinterpret_cast<SetThreadContextFn>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetThreadDpiAwarenessContext")));
  if (setThreadContext != nullptr) setThreadContext(DPI_AWARENESS_CONTEXT_UNAWARE);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  BecomeUnawareOfDensity();

  WNDCLASSW window_class{};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_IBEAM));
  window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  window_class.lpszClassName = kClassName;
  if (RegisterClassW(&window_class) == 0) return 1;

  HWND window = CreateWindowExW(0, kClassName, L"Vellora E2E Caret Target", WS_POPUP, kBounds.left,
                                kBounds.top, kBounds.right - kBounds.left,
                                kBounds.bottom - kBounds.top, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  SetFocus(window);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
