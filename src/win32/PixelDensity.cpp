/*
 * Scales layout given at 96 pixels per inch to a density and reads density changes, either from
 * WM_DPICHANGED or by comparing a window's monitor density with its current one;
 * TakeSuggestedBounds then applies the resulting rectangle.
 */
#include "win32/PixelDensity.h"

#include "win32/FormWindow.h"
#include "win32/LibraryFunction.h"

namespace vellora::win32 {

// MulDiv rounds to the nearest pixel, so 100 at 120 pixels per inch gives 125.
int Scaled(int pixels, int pixelsPerInch) { return MulDiv(pixels, pixelsPerInch, 96); }

RECT Scaled(Box box, int pixelsPerInch) {
  // The right and bottom edges add the scaled size to the scaled corner rather than scaling the
  // far edge, so boxes of one width stay one width: left 1 and width 1 at 144 become 2 and 2,
  // making the right edge 4.
  const int left = Scaled(box.Left, pixelsPerInch);
  const int top = Scaled(box.Top, pixelsPerInch);
  return {left, top, left + Scaled(box.Width, pixelsPerInch),
          top + Scaled(box.Height, pixelsPerInch)};
}

// The fonts are sized by the vertical density, which the high word carries.
DensityChange ReadDensityChange(WPARAM wParam, LPARAM lParam) {
  const int pixelsPerInch = HIWORD(wParam);
  // A zero density falls back to 96, and lParam must point at the RECT that the message carries.
  return {.PixelsPerInch = pixelsPerInch > 0 ? pixelsPerInch : 96,
          .Suggested = *reinterpret_cast<const RECT*>(lParam)};
}

std::optional<int> MonitorPixelsPerInch(HWND window) {
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  const auto getDpiForWindow =
      LibraryFunction<GetDpiForWindowFn>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
  if (getDpiForWindow == nullptr) return std::nullopt;
  const UINT pixelsPerInch = getDpiForWindow(window);
  if (pixelsPerInch == 0) return std::nullopt;
  return static_cast<int>(pixelsPerInch);
}

std::optional<DensityChange> MonitorDensityChange(HWND window, int current, int clientWidth,
                                                  int clientHeight, DWORD style, DWORD exStyle) {
  const std::optional<int> density = MonitorPixelsPerInch(window);
  if (!density || *density == current) return std::nullopt;
  return DensityChange{
      .PixelsPerInch = *density,
      .Suggested = CentredOnPrimaryScreen(Scaled(clientWidth, *density),
                                          Scaled(clientHeight, *density), style, exStyle)};
}

void TakeSuggestedBounds(HWND window, const RECT& suggested) {
  SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace vellora::win32
