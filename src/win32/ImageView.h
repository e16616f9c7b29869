#pragma once

#include <windows.h>

#include "platform/Geometry.h"
#include "render/Bitmap32.h"
#include "win32/FormWindow.h"

namespace vellora::win32 {

// The glass's picture of the magnified screen. Whatever it shows covers it whole, so it never
// erases a background that would only flicker through; it leaves its children (the message
// label) out of its own painting.
class ImageView final : public FormWindow {
 public:
  ImageView(const wchar_t* name, bool visible) : name_(name), visible_(visible) {}

  // False when the window could not be made; the parent's creation fails with it.
  bool Create(HWND parent);
  void Place(const Rect& bounds);
  // In the parent's client coordinates.
  Rect Bounds() const;
  void SetVisible(bool visible);
  // Paints the image at once and again whenever the system asks for a repaint. The image's
  // pixels came from DibPixelStorage, and it lives until the view shows another.
  void Show(const Bitmap32& image);
  // Copies the picture the view shows into a bitmap whose pixels came from DibPixelStorage,
  // stretched to its size; black before the first picture.
  void CopyPicture(Bitmap32& target) const;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT WMEraseBkgnd();
  void WMPaint();

  const wchar_t* name_;
  bool visible_;
  const Bitmap32* image_ = nullptr;
};

}  // namespace vellora::win32
