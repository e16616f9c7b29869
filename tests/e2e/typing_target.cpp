// typing_target.exe: another program to type into. One top-level window at (100, 100), 600 by
// 200 pixels, holds a multi-line edit box that fills it and takes the keyboard focus, so that
// keys typed while it is in front arrive there. It prints nothing; the probe reads the edit box's
// text.
#include <windows.h>

namespace {

constexpr wchar_t kClassName[] = L"VelloraE2ETypingTarget";

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SIZE:
      MoveWindow(GetWindow(window, GW_CHILD), 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
      return 0;
    case WM_SETFOCUS:
      SetFocus(GetWindow(window, GW_CHILD));
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  SetProcessDPIAware();

  WNDCLASSW window_class{};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_IBEAM));
  window_class.lpszClassName = kClassName;
  if (RegisterClassW(&window_class) == 0) return 1;

  HWND window = CreateWindowExW(0, kClassName, L"Vellora E2E Typing Target",
                                WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 100, 100, 600, 200,
                                nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  if (CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0,
                      0, 0, window, nullptr, instance, nullptr) == nullptr) {
    return 1;
  }
  ShowWindow(window, SW_SHOW);
  SetForegroundWindow(window);
  SetFocus(GetWindow(window, GW_CHILD));

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
