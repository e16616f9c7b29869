#pragma once

#include <windows.h>

namespace vellora::win32 {

// The screen's pixels per inch, 96 when the system cannot tell.
int ScreenPixelsPerInch();

// The Tahoma font the program's dialogs use, at a size in points for the screen's resolution.
class TahomaFont {
 public:
  // Throws when the system cannot make the font.
  TahomaFont(int points, int pixelsPerInch, int weight, bool underline = false);
  ~TahomaFont();
  TahomaFont(const TahomaFont&) = delete;
  TahomaFont& operator=(const TahomaFont&) = delete;

  HFONT Handle() const { return font_; }

 private:
  HFONT font_;
};

}  // namespace vellora::win32
