#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "win32/OptionsPictures.h"

namespace vellora::win32 {

class VectorCanvas;

// A green check mark with a dark green edge, across the canvas inside a clear margin of a unit.
void DrawCheckMark(VectorCanvas& canvas);

// The check mark, smoothed, on a transparent square of size by size pixels: premultiplied
// 0xAARRGGBB values, row by row from the top.
std::vector<std::uint32_t> CheckMarkPixels(int size);

// The check mark as an icon with an alpha channel, for a button that confirms. A clear gap on
// its right keeps the button's text off the mark.
class CheckMarkIcon {
 public:
  // Throws when the system cannot make the icon.
  CheckMarkIcon(int size, int gap);

  HICON Handle() const { return icon_.Handle(); }

 private:
  PictureIcon icon_;
};

}  // namespace vellora::win32
