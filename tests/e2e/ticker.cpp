// ticker.exe LEFT TOP WIDTH HEIGHT: a screen that never stands still. One borderless top-level
// window at that rectangle paints itself anew every 10 ms, each time in bands of another shade,
// so that every copy of the screen under it differs from the last one. It prints nothing.
#include <windows.h>

#include <cwchar>

namespace {

constexpr wchar_t kClassName[] = L"VelloraE2ETicker";
constexpr UINT_PTR kTimer = 1;
constexpr UINT kTickMs = 10;
constexpr int kBandHeight = 8;

int g_frame = 0;

void Paint(HWND window) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  for (int top = 0; top < client.bottom; top += kBandHeight) {
    const int shade = (g_frame * 7 + top) & 0xFF;
    const HBRUSH brush = CreateSolidBrush(RGB(shade, 255 - shade, (shade * 3) & 0xFF));
    const RECT band{0, top, client.right, top + kBandHeight};
    FillRect(dc, &band, brush);
    DeleteObject(brush);
  }
  EndPaint(window, &paint);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_TIMER:
      ++g_frame;
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_PAINT:
      Paint(window);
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
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr || argc != 5) return 2;
  int bounds[4];
  for (int i = 0; i < 4; ++i) bounds[i] = static_cast<int>(std::wcstol(argv[i + 1], nullptr, 10));

  WNDCLASSW window_class{};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.lpszClassName = kClassName;
  if (RegisterClassW(&window_class) == 0) return 1;
  HWND window = CreateWindowExW(WS_EX_NOACTIVATE, kClassName, L"Vellora E2E Ticker", WS_POPUP,
                                bounds[0], bounds[1], bounds[2], bounds[3], nullptr, nullptr,
                                instance, nullptr);
  if (window == nullptr || SetTimer(window, kTimer, kTickMs, nullptr) == 0) return 1;
  ShowWindow(window, SW_SHOWNOACTIVATE);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
