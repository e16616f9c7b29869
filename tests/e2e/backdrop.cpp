// backdrop.exe LOG-FILE
//
// Covers the whole virtual screen with one borderless, ordinary (not topmost) window painted with
// BackdropColour, so tests know exactly what lies under any magnified region. Every mouse click it
// receives is appended to LOG-FILE as "left X Y" or "right X Y" in screen coordinates, and every
// turn of the mouse wheel as "wheel DELTA".
#include <windows.h>

#include <cstdio>
#include <cstdint>

#include "pattern.h"

namespace {

constexpr wchar_t kClassName[] = L"VelloraE2EBackdrop";

struct Backdrop {
  HANDLE log = INVALID_HANDLE_VALUE;
  HDC memory = nullptr;
};

Backdrop g_backdrop;

// A top-down 32-bit DIB holding the pattern for the rectangle at `origin`, selected into `dc`.
bool PaintPattern(HDC dc, POINT origin, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return false;
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // BI_RGB 32-bit pixels are 0x00RRGGBB in memory order B, G, R, unused.
      pixels[static_cast<std::size_t>(row) * width + column] =
          vellora::e2e::BackdropColour(origin.x + column, origin.y + row);
    }
  }
  SelectObject(dc, bitmap);
  return true;
}

void LogLine(const char* line, int length) {
  DWORD written = 0;
  WriteFile(g_backdrop.log, line, static_cast<DWORD>(length), &written, nullptr);
}

void LogClick(const char* button, HWND window, LPARAM lparam) {
  POINT point{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  ClientToScreen(window, &point);
  char line[64];
  LogLine(line, std::snprintf(line, sizeof(line), "%s %ld %ld\n", button, point.x, point.y));
}

void LogWheel(WPARAM wparam) {
  char line[32];
  LogLine(line, std::snprintf(line, sizeof(line), "wheel %d\n",
                              static_cast<int>(GET_WHEEL_DELTA_WPARAM(wparam))));
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      const RECT& r = paint.rcPaint;
      BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, g_backdrop.memory, r.left,
             r.top, SRCCOPY);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_LBUTTONDOWN:
      LogClick("left", window, lparam);
      return 0;
    case WM_RBUTTONDOWN:
      LogClick("right", window, lparam);
      return 0;
    case WM_MOUSEWHEEL:
      LogWheel(wparam);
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
  if (__argc < 2) return 2;
  SetProcessDPIAware();

  g_backdrop.log = CreateFileW(__wargv[1], FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (g_backdrop.log == INVALID_HANDLE_VALUE) return 1;

  const POINT origin{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN)};
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  HDC screen = GetDC(nullptr);
  g_backdrop.memory = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  if (!PaintPattern(g_backdrop.memory, origin, width, height)) return 1;

  WNDCLASSW window_class{};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  window_class.lpszClassName = kClassName;
  if (RegisterClassW(&window_class) == 0) return 1;

  HWND window = CreateWindowExW(0, kClassName, L"Vellora E2E Backdrop", WS_POPUP,
                                origin.x, origin.y, width, height, nullptr, nullptr, instance,
                                nullptr);
  if (window == nullptr) return 1;
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
