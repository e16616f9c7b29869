#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <utility>

#include "platform/Ports.h"
#include "win32/ApplicationWindow.h"
#include "win32/BorderStrip.h"
#include "win32/FormWindow.h"
#include "win32/ImageView.h"
#include "win32/MessageLabel.h"
#include "win32/ScreenReaderAnnouncer.h"
#include "win32/ShowState.h"
#include "win32/WindowTimer.h"

namespace vellora::win32 {

// The glass: a borderless, always-on-top window framed by four border strips around the
// magnified image. Clicks pass through it, and it never takes the focus from the program the
// user works in. Its timers drive the program; the message loop ends when it is destroyed.
class GlassForm final : public FormWindow, public GlassWindow {
 public:
  GlassForm(ApplicationWindow& application, Dialogs& dialogs);
  ~GlassForm() override;

  WindowTimer StartupTimer{1, 1000};
  WindowTimer TimerMotion{2, 100};
  WindowTimer TimerRender{3, 200};
  WindowTimer TimerMessage{4, 400};
  WindowTimer TimerHint{5, 300};
  WindowTimer TimerGlide{6, 16};

  // The program's closing steps, run before the window goes.
  std::function<void()> OnClosing;
  // Windows is ending the session: the process ends without the message loop ending.
  std::function<void()> OnSessionEnd;
  // Notches of the mouse wheel that zoom, up positive.
  std::function<void(int)> OnWheelNotches;
  // The display changed: monitors or resolution.
  std::function<void()> OnDisplayChange;
  // The work area changed, which a docked glass's own strip may have done.
  std::function<void()> OnWorkAreaChange;
  // The shell told the docked glass that the toolbars or the screen changed.
  std::function<void()> OnAppBarNotice;

  void Show() override;
  void Hide() override;
  bool Visible() const override;
  WindowPlacement Placement() const override;
  void SetPlacement(const WindowPlacement& placement) override;
  void MoveTo(Point topLeft) override;
  void Resize(int width, int height) override;
  Rect Bounds() const override;
  void LayOut(const GlassLayout& layout) override;
  void RenewLayeredSurface() override;
  bool KeepOutOfCapture() override;
  void Close() override;
  void SetRegion(const Rect& whole, const Rect& hole) override;
  void BringToTop() override;
  void InvalidateParts() override;
  void ShowImage(const Bitmap32& image) override;
  void ShowMessageLabel(std::string_view text) override;
  void HideMessageLabel() override;
  void Announce(std::string_view text) override;
  std::int32_t TopStripColor() const override;
  void PaintBorderNow(std::int32_t color) override;
  void CopyShownImage(Bitmap32& target) override;
  void PlaceThumbnail(const Rect& bounds) override;
  Rect ThumbnailBounds() const override;
  void SetThumbnailVisible(bool visible) override;
  void ShowThumbnailImage(const Bitmap32& image) override;

  // The screen as a whole, from the window's creation until it closes; nullptr otherwise.
  HDC DesktopDC() const { return desktopDC_; }
  // Takes the screen's DC again, for one that no longer copies; nullptr when the system gives
  // none.
  void RenewDesktopDC();

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT CreateChildren();
  void HandleClose();
  void HandleDestroy();
  LRESULT WMEraseBkgnd();
  void WMEndSession(bool ending);
  void WMTimer(UINT_PTR id);
  void Tick(const WindowTimer& timer);
  void ReleaseDesktopDC();

  Dialogs& dialogs_;
  // The screen as a whole, held for the window's life so that every capture finds it ready.
  HDC desktopDC_ = nullptr;
  ShowState showState_{false};
  BorderStrip PanelTop{L"PanelTop"};
  BorderStrip PanelLeft{L"PanelLeft"};
  BorderStrip PanelRight{L"PanelRight"};
  BorderStrip PanelBottom{L"PanelBottom"};
  ImageView ImageZoom{L"ImageZoom", true};
  // The fullscreen thumbnail, inside the image.
  ImageView ThumbnailView{L"Thumbnail", false};
  vellora::win32::MessageLabel MessageLabel;
  ScreenReaderAnnouncer announcer_;
  // The whole and the hole of the region the window has, once it has one of ours.
  std::optional<std::pair<Rect, Rect>> region_;
};

}  // namespace vellora::win32
