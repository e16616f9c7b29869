#pragma once

#include "platform/Ports.h"
#include "win32/GlassForm.h"

namespace vellora::win32 {

// The screen, the mouse and the caret as the system tells them. The glass is the one window
// it never reads a caret from, and its desktop DC is where every screen copy comes from.
class SystemDesktop final : public Desktop {
 public:
  explicit SystemDesktop(const GlassForm& glass) : glass_(glass) {}

  Rect VirtualScreen() const override;
  std::vector<Rect> Monitors() const override;
  Rect PrimaryWorkArea() const override;
  ScreenMetrics Metrics() const override;
  bool InputDesktopReadable() const override;
  Point CursorPosition() const override;
  bool FindCaret(Point& caret) override;
  std::uint32_t ReadScreenPixel(Point point) const override;
  std::unique_ptr<PixelStorage> DrawablePixels() override;
  using Desktop::CopyScreen;
  bool CopyScreen(Point sourceTopLeft, Bitmap32& target, const Rect& into) override;

 private:
  const GlassForm& glass_;
};

}  // namespace vellora::win32
