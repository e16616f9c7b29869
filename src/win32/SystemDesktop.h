#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/Ports.h"
#include "platform/RetryPace.h"
#include "win32/GlassForm.h"

namespace vellora::win32 {

// Where the displays lie: the virtual screen, each monitor, and the primary monitor's work area.
struct DisplayLayout {
  Rect VirtualScreen;
  std::vector<Rect> Monitors;
  Rect PrimaryWorkArea;
};

// The layout as the system tells it now.
DisplayLayout SystemDisplayLayout();

// The screen, the mouse and the caret as the system tells them. The glass is the one window
// it never reads a caret from, and its desktop DC is where every screen copy comes from. The
// displays' layout comes from the system unless another source is given, as tests give one.
class SystemDesktop final : public Desktop {
 public:
  explicit SystemDesktop(GlassForm& glass,
                         std::function<DisplayLayout()> layout = SystemDisplayLayout)
      : glass_(glass), layout_(std::move(layout)) {}

  Rect VirtualScreen() const override;
  std::vector<Rect> Monitors() const override;
  Rect PrimaryWorkArea() const override;
  ScreenMetrics Metrics() const override;
  bool InputDesktopReadable() const override;
  std::optional<Point> CursorPosition() const override;
  using Desktop::FindCaret;
  bool FindCaret(Rect& caret) override;
  std::uint32_t ReadScreenPixel(Point point) const override;
  std::unique_ptr<PixelStorage> DrawablePixels() override;
  using Desktop::CopyScreen;
  bool CopyScreen(Point sourceTopLeft, Bitmap32& target, const Rect& into) override;

 private:
  GlassForm& glass_;
  std::function<DisplayLayout()> layout_;
  // A copy that fails takes the screen's DC again, at most once a second.
  RetryPace screenRenewal_{1000};
};

}  // namespace vellora::win32
