#include "win32/SystemDesktop.h"
#include <windows.h>

namespace vellora::win32 {

Rect SystemDesktop::VirtualScreen() const {
  return Rect::FromSize(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                        GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

ScreenMetrics SystemDesktop::Metrics() const {
  ScreenMetrics metrics;
  metrics.PrimaryWidth = GetSystemMetrics(SM_CXSCREEN);
  metrics.PrimaryHeight = GetSystemMetrics(SM_CYSCREEN);
  // Without a screen DC the standard density stands.
  if (const HDC screen = GetDC(nullptr)) {
    metrics.PixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
  }
  return metrics;
}

}  // namespace vellora::win32
