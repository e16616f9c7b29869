#include "win32/SystemDesktop.h"

#include <windows.h>

#include "win32/DibPixelStorage.h"
#include "win32/PhysicalPoints.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {
namespace {

// EnumDisplayMonitors' callback: each monitor's rectangle into the list.
BOOL CALLBACK AddMonitor(HMONITOR, HDC, LPRECT bounds, LPARAM monitors) {
  reinterpret_cast<std::vector<Rect>*>(monitors)->push_back(
      {bounds->left, bounds->top, bounds->right, bounds->bottom});
  return TRUE;
}

}  // namespace

DisplayLayout SystemDisplayLayout() {
  DisplayLayout layout;
  layout.VirtualScreen =
      Rect::FromSize(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                     GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&layout.Monitors));
  RECT area{};
  layout.PrimaryWorkArea =
      SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)
          ? Rect{area.left, area.top, area.right, area.bottom}
          : Rect::FromSize(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  return layout;
}

Rect SystemDesktop::VirtualScreen() const { return layout_().VirtualScreen; }

std::vector<Rect> SystemDesktop::Monitors() const { return layout_().Monitors; }

Rect SystemDesktop::PrimaryWorkArea() const { return layout_().PrimaryWorkArea; }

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

bool SystemDesktop::InputDesktopReadable() const {
  const HDESK desktop = OpenInputDesktop(0, FALSE, DESKTOP_READOBJECTS);
  if (desktop == nullptr) return false;
  CloseDesktop(desktop);
  return true;
}

std::optional<Point> SystemDesktop::CursorPosition() const {
  POINT position{};
  // It fails while a secure desktop (a consent prompt, the lock screen) has the input: a state
  // of the session, not an error.
  if (!GetCursorPos(&position)) return std::nullopt;
  return Point{position.x, position.y};
}

// The system keeps each thread's caret and tells it without a word to the thread, so a program
// that hangs holds nothing up, and nothing changes which window is active.
bool SystemDesktop::FindCaret(Rect& caret) {
  const HWND foreground = GetForegroundWindow();
  if (foreground == nullptr || foreground == glass_.Handle()) return false;
  const DWORD thread = GetWindowThreadProcessId(foreground, nullptr);
  if (thread == GetCurrentThreadId()) return false;
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(thread, &info) || info.hwndCaret == nullptr) return false;
  POINT corners[] = {{info.rcCaret.left, info.rcCaret.top},
                     {info.rcCaret.right, info.rcCaret.bottom}};
  ClientToPhysicalScreen(info.hwndCaret, corners);
  caret = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  return true;
}

std::uint32_t SystemDesktop::ReadScreenPixel(Point point) const {
  // What GetPixel answers when it fails, CLR_INVALID, keeps its colour bytes too.
  constexpr std::uint32_t kColourBytes = 0x00FFFFFF;
  const HWND desktop = GetDesktopWindow();
  const HDC screen = GetDC(desktop);
  if (screen == nullptr) return CLR_INVALID & kColourBytes;
  const COLORREF colour = GetPixel(screen, point.X, point.Y);
  ReleaseDC(desktop, screen);
  return colour & kColourBytes;
}

std::unique_ptr<PixelStorage> SystemDesktop::DrawablePixels() {
  return std::make_unique<DibPixelStorage>();
}

// A plain copy, without CAPTUREBLT. Since Windows 8 it includes layered windows under desktop
// composition all the same: the glass keeps out of it only through its capture exclusion.
// A copy that fails leaves the last frame's pixels, and the next frame tries again.
bool SystemDesktop::CopyScreen(Point sourceTopLeft, Bitmap32& target, const Rect& into) {
  const auto* pixels = dynamic_cast<DibPixelStorage*>(&target.Storage());
  if (pixels == nullptr || into.Width() <= 0 || into.Height() <= 0) return false;
  const auto copy = [&] {
    const HDC screen = glass_.DesktopDC();
    const bool copied =
        screen != nullptr && BitBlt(pixels->DC(), into.Left, into.Top, into.Width(), into.Height(),
                                    screen, sourceTopLeft.X, sourceTopLeft.Y, SRCCOPY) != 0;
    // GDI may still hold the copy in its batch; the core reads the pixels next.
    GdiFlush();
    return copied;
  };
  if (copy()) return true;
  // A remote session's reconnection or a display driver's reset leaves the screen's DC dead for
  // good, while a locked screen fails every copy until it is unlocked: a new DC, but not at
  // every frame.
  if (!screenRenewal_.TryAt(GetTickCount64())) return false;
  glass_.RenewDesktopDC();
  return copy();
}

}  // namespace vellora::win32
