#include "win32/SystemDesktop.h"

#include <windows.h>

#include "win32/DibPixelStorage.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {
namespace {

// The input queues of two threads joined for as long as it lives, so that this thread may ask
// about the other's focus and caret.
class ThreadInputAttachment {
 public:
  ThreadInputAttachment(DWORD self, DWORD other)
      : self_(self), other_(other), attached_(AttachThreadInput(self, other, TRUE) != FALSE) {}
  ThreadInputAttachment(const ThreadInputAttachment&) = delete;
  ThreadInputAttachment& operator=(const ThreadInputAttachment&) = delete;
  ~ThreadInputAttachment() {
    if (attached_) AttachThreadInput(self_, other_, FALSE);
  }
  bool Attached() const { return attached_; }

 private:
  DWORD self_;
  DWORD other_;
  bool attached_;
};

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

bool SystemDesktop::FindCaret(Point& caret) {
  const HWND foreground = GetForegroundWindow();
  if (foreground == nullptr || foreground == glass_.Handle()) return false;
  const DWORD self = GetCurrentThreadId();
  const DWORD other = GetWindowThreadProcessId(foreground, nullptr);
  if (other == self) return false;
  // The focus and the caret belong to the input state of the foreground window's thread.
  const ThreadInputAttachment attachment(self, other);
  if (!attachment.Attached()) return false;
  // Either may be refused; the focus is read all the same.
  SetForegroundWindow(foreground);
  SetActiveWindow(foreground);
  const HWND focus = GetFocus();
  if (focus == nullptr) return false;
  POINT position{};
  const bool read = GetCaretPos(&position) != FALSE;
  ClientToScreen(focus, &position);
  caret = {position.x, position.y};
  return read;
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

// A plain copy: with CAPTUREBLT layered windows, the glass among them, would be copied too.
// A copy that fails leaves the last frame's pixels, and the next frame tries again.
bool SystemDesktop::CopyScreen(Point sourceTopLeft, Bitmap32& target, const Rect& into) {
  const auto* pixels = dynamic_cast<DibPixelStorage*>(&target.Storage());
  const HDC screen = glass_.DesktopDC();
  if (pixels == nullptr || screen == nullptr || into.Width() <= 0 || into.Height() <= 0) {
    return false;
  }
  const bool copied = BitBlt(pixels->DC(), into.Left, into.Top, into.Width(), into.Height(), screen,
                             sourceTopLeft.X, sourceTopLeft.Y, SRCCOPY) != 0;
  // GDI may still hold the copy in its batch; the core reads the pixels next.
  GdiFlush();
  return copied;
}

}  // namespace vellora::win32
