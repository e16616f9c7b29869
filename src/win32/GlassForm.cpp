#include "win32/GlassForm.h"

#include <memory>
#include <type_traits>

#include "app/Program.h"
#include "win32/CaptureExclusion.h"
#include "win32/FormWindow.h"
#include "win32/ShellAppBar.h"
#include "win32/WheelZoomHook.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {
namespace {

constexpr int kInitialClientWidth = 329;
constexpr int kInitialClientHeight = 323;
// A layered window that is also transparent is one the system's hit test passes over, with all
// its children: every click reaches the window beneath, wherever the pointer is and whether or
// not a motion tick has cut the hole under it yet. It never takes the activation either.
constexpr DWORD kClickThrough = WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE;

struct RegionDeleter {
  void operator()(HRGN region) const { DeleteObject(region); }
};
using OwnedRegion = std::unique_ptr<std::remove_pointer_t<HRGN>, RegionDeleter>;

// A layered window shows nothing until it is told how: here all of it, fully opaque.
void ShowLayerOpaque(HWND window) {
  Check(SetLayeredWindowAttributes(window, 0, 255, LWA_ALPHA), "SetLayeredWindowAttributes");
}

OwnedRegion RectRegion(const Rect& r) {
  OwnedRegion region(CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom));
  if (!region) ThrowLastError("CreateRectRgn");
  return region;
}

}  // namespace

GlassForm::GlassForm(ApplicationWindow& application, Dialogs& dialogs) : dialogs_(dialogs) {
  application.BecomeToolWindow();
  CreateForm({.ClassName = L"TFormMain",
              .Caption = L"Vellora",
              .Style = WS_POPUP | WS_CLIPCHILDREN,
              .ExStyle = WS_EX_TOPMOST | kClickThrough,
              .Bounds = {0, 0, kInitialClientWidth, kInitialClientHeight},
              .Parent = application.Handle()});
  ShowLayerOpaque(window_);
}

GlassForm::~GlassForm() { ReleaseDesktopDC(); }

void GlassForm::Show() { showState_.Show(window_); }

void GlassForm::Hide() { showState_.Hide(window_); }

bool GlassForm::Visible() const { return showState_.Visible(window_); }

WindowPlacement GlassForm::Placement() const { return showState_.Placement(window_); }

void GlassForm::SetPlacement(const WindowPlacement& placement) {
  showState_.SetPlacement(window_, placement);
}

// The motion tick places the glass at every tick, mostly where it already is; a move to the
// same place would still cost the window's messages and, under some systems, round trips.
void GlassForm::MoveTo(Point topLeft) {
  const Rect bounds = Bounds();
  if (bounds.Left == topLeft.X && bounds.Top == topLeft.Y) return;
  Check(SetWindowPos(window_, nullptr, topLeft.X, topLeft.Y, 0, 0,
                     SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER),
        "SetWindowPos");
}

void GlassForm::Resize(int width, int height) {
  Check(SetWindowPos(window_, nullptr, 0, 0, width, height,
                     SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER),
        "SetWindowPos");
}

Rect GlassForm::Bounds() const {
  RECT r;
  Check(GetWindowRect(window_, &r), "GetWindowRect");
  return {r.left, r.top, r.right, r.bottom};
}

void GlassForm::LayOut(const GlassLayout& layout) {
  const auto colour = static_cast<COLORREF>(layout.BorderColor);
  PanelTop.Place(layout.PanelTop, colour);
  PanelLeft.Place(layout.PanelLeft, colour);
  PanelRight.Place(layout.PanelRight, colour);
  PanelBottom.Place(layout.PanelBottom, colour);
  ImageZoom.Place(layout.ImageZoom);
}

// Dropping and re-adding the layered style makes the system repaint the layered surface at the
// window's size; redrawing stays off in between so nothing flickers.
void GlassForm::RenewLayeredSurface() {
  SendMessageW(window_, WM_SETREDRAW, FALSE, 0);
  ChangeExStyle(window_, 0, WS_EX_LAYERED);
  ChangeExStyle(window_, WS_EX_LAYERED, 0);
  ShowLayerOpaque(window_);
  SendMessageW(window_, WM_SETREDRAW, TRUE, 0);
}

bool GlassForm::KeepOutOfCapture() { return win32::KeepOutOfCapture(window_); }

void GlassForm::Close() { Check(PostMessageW(window_, WM_CLOSE, 0, 0), "PostMessageW"); }

// Every motion tick cuts the hole again, mostly where it already is. The same region once more
// would change nothing on screen, but the system would still reshape the window each time, which
// under Wine costs round trips to the X server at every tick.
void GlassForm::SetRegion(const Rect& whole, const Rect& hole) {
  if (region_ == std::pair(whole, hole)) return;
  OwnedRegion shape = RectRegion(whole);
  const OwnedRegion gap = RectRegion(hole);
  if (CombineRgn(shape.get(), shape.get(), gap.get(), RGN_DIFF) == ERROR) {
    ThrowLastError("CombineRgn");
  }
  Check(SetWindowRgn(window_, shape.get(), FALSE), "SetWindowRgn");
  // The window owns the region now and deletes it with the next one.
  shape.release();
  region_ = {whole, hole};
}

// At every motion tick as well: a glass that no window lies above stays where it is.
void GlassForm::BringToTop() {
  if (GetWindow(window_, GW_HWNDPREV) == nullptr) return;
  Check(SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE),
        "SetWindowPos");
}

void GlassForm::InvalidateParts() {
  for (const HWND part :
       {PanelRight.Handle(), PanelTop.Handle(), PanelBottom.Handle(), PanelLeft.Handle(),
        MessageLabel.Handle(), ImageZoom.Handle(), ThumbnailView.Handle()}) {
    Check(InvalidateRect(part, nullptr, TRUE), "InvalidateRect");
  }
}

void GlassForm::ShowImage(const Bitmap32& image) { ImageZoom.Show(image); }

void GlassForm::ShowMessageLabel(std::string_view text) { MessageLabel.ShowText(text); }

void GlassForm::HideMessageLabel() { MessageLabel.Hide(); }

void GlassForm::Announce(std::string_view text) { announcer_.Announce(text); }

std::int32_t GlassForm::TopStripColor() const {
  return static_cast<std::int32_t>(PanelTop.Colour());
}

void GlassForm::PaintBorderNow(std::int32_t color) {
  for (BorderStrip* strip : {&PanelTop, &PanelLeft, &PanelRight, &PanelBottom}) {
    strip->Recolour(static_cast<COLORREF>(color));
  }
  Check(RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN),
        "RedrawWindow");
}

void GlassForm::CopyShownImage(Bitmap32& target) { ImageZoom.CopyPicture(target); }

void GlassForm::PlaceThumbnail(const Rect& bounds) { ThumbnailView.Place(bounds); }

Rect GlassForm::ThumbnailBounds() const { return ThumbnailView.Bounds(); }

void GlassForm::SetThumbnailVisible(bool visible) { ThumbnailView.SetVisible(visible); }

void GlassForm::ShowThumbnailImage(const Bitmap32& image) { ThumbnailView.Show(image); }

LRESULT GlassForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return CreateChildren();
    case WM_CLOSE:
      HandleClose();
      return 0;
    case WM_DESTROY:
      HandleDestroy();
      return 0;
    case WM_ERASEBKGND:
      return WMEraseBkgnd();
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_ENDSESSION:
      WMEndSession(wParam != FALSE);
      return 0;
    case WM_TIMER:
      WMTimer(wParam);
      return 0;
    case kWheelNotchesMessage:
      if (OnWheelNotches) OnWheelNotches(static_cast<int>(static_cast<INT_PTR>(wParam)));
      return 0;
    case WM_DISPLAYCHANGE:
      if (OnDisplayChange) OnDisplayChange();
      break;
    case WM_SETTINGCHANGE:
      if (wParam == SPI_SETWORKAREA && OnWorkAreaChange) OnWorkAreaChange();
      break;
    case kAppBarMessage:
      // Another toolbar moved or the screen changed: the strip is asked for again.
      if (wParam == ABN_POSCHANGED && OnAppBarNotice) OnAppBarNotice();
      return 0;
  }
  return DefaultHandler(message, wParam, lParam);
}

LRESULT GlassForm::CreateChildren() {
  for (WindowTimer* timer :
       {&StartupTimer, &TimerMotion, &TimerRender, &TimerMessage, &TimerHint, &TimerGlide}) {
    timer->Attach(window_);
  }
  desktopDC_ = GetDC(GetDesktopWindow());
  const bool created = desktopDC_ != nullptr && PanelTop.Create(window_) &&
                       PanelLeft.Create(window_) && PanelRight.Create(window_) &&
                       PanelBottom.Create(window_) && ImageZoom.Create(window_) &&
                       MessageLabel.Create(ImageZoom.Handle()) &&
                       ThumbnailView.Create(ImageZoom.Handle()) && announcer_.Create(window_);
  return created ? 0 : -1;
}

void GlassForm::HandleClose() {
  if (OnClosing) RunReaction(dialogs_, OnClosing);
  ReleaseDesktopDC();
  // Without the window the message loop would never end.
  if (!DestroyWindow(window_)) PostQuitMessage(0);
}

void GlassForm::HandleDestroy() {
  ReleaseDesktopDC();
  PostQuitMessage(0);
}

LRESULT GlassForm::WMEraseBkgnd() { return 1; }

void GlassForm::WMEndSession(bool ending) {
  if (ending && OnSessionEnd) RunReaction(dialogs_, OnSessionEnd);
}

void GlassForm::WMTimer(UINT_PTR id) {
  for (const WindowTimer* timer :
       {&StartupTimer, &TimerMotion, &TimerRender, &TimerMessage, &TimerHint, &TimerGlide}) {
    if (id == timer->Id()) Tick(*timer);
  }
}

// A tick can still be queued when the timer stops; a stopped timer never ticks.
void GlassForm::Tick(const WindowTimer& timer) {
  if (timer.Running() && timer.OnTick) RunReaction(dialogs_, timer.OnTick);
}

void GlassForm::RenewDesktopDC() {
  ReleaseDesktopDC();
  desktopDC_ = GetDC(GetDesktopWindow());
}

void GlassForm::ReleaseDesktopDC() {
  if (desktopDC_ == nullptr) return;
  ReleaseDC(GetDesktopWindow(), desktopDC_);
  desktopDC_ = nullptr;
}

}  // namespace vellora::win32
