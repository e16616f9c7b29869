#include "TestSupport.h"

namespace vellora::win32::testing {
namespace {

constexpr ULONGLONG kGiveUpAfterMs = 10000;

}  // namespace

bool PumpUntil(const std::function<bool()>& done) {
  const ULONGLONG end = GetTickCount64() + kGiveUpAfterMs;
  while (!done()) {
    const ULONGLONG now = GetTickCount64();
    if (now >= end) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return done();
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return true;
}

void ForgetQuit() {
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

SIZE ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

std::wstring TextOf(HWND window) {
  wchar_t text[256];
  return std::wstring(text, static_cast<std::size_t>(GetWindowTextW(window, text, 256)));
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64];
  return std::wstring(name, static_cast<std::size_t>(GetClassNameW(window, name, 64)));
}

RECT ClientBounds(HWND child) {
  RECT bounds{};
  GetWindowRect(child, &bounds);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

ColourWindow::ColourWindow(const RECT& bounds, COLORREF colour) : colour_(colour) {
  CreateForm({.ClassName = L"VelloraTestColour",
              .Style = WS_POPUP,
              .ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW,
              .Bounds = bounds});
  ShowWindow(window_, SW_SHOWNA);
  UpdateWindow(window_);
}

LRESULT ColourWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_ERASEBKGND) return DefaultHandler(message, wParam, lParam);
  RECT client{};
  GetClientRect(window_, &client);
  SetDCBrushColor(reinterpret_cast<HDC>(wParam), colour_);
  FillRect(reinterpret_cast<HDC>(wParam), &client, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  return 1;
}

COLORREF ScreenPixel(POINT point) {
  const HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, point.x, point.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

bool PumpUntilScreenShows(POINT point, COLORREF colour) {
  return PumpUntil([&] { return ScreenPixel(point) == colour; });
}

}  // namespace vellora::win32::testing
