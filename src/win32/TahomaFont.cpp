#include "win32/TahomaFont.h"

#include "win32/Win32Error.h"

namespace vellora::win32 {

int ScreenPixelsPerInch() {
  const HDC screen = GetDC(nullptr);
  const int pixelsPerInch = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return pixelsPerInch > 0 ? pixelsPerInch : 96;
}

// A negative height asks for the character height, not the cell height, as point sizes mean.
TahomaFont::TahomaFont(int points, int pixelsPerInch, int weight, bool underline)
    : font_(CreateFontW(-MulDiv(points, pixelsPerInch, 72), 0, 0, 0, weight, FALSE, underline,
                        FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma")) {
  if (font_ == nullptr) ThrowLastError("CreateFontW(Tahoma)");
}

TahomaFont::~TahomaFont() { DeleteObject(font_); }

}  // namespace vellora::win32
