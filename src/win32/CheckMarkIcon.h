#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace vellora::win32 {

// A green check mark with a dark green edge, smoothed, on a transparent square of size by size
// pixels: premultiplied 0xAARRGGBB values, row by row from the top.
std::vector<std::uint32_t> CheckMarkPixels(int size);

// The check mark as an icon with an alpha channel, for a button that confirms. A clear gap on
// its right keeps the button's text off the mark.
class CheckMarkIcon {
 public:
  // Throws when the system cannot make the icon.
  CheckMarkIcon(int size, int gap);
  ~CheckMarkIcon();
  CheckMarkIcon(const CheckMarkIcon&) = delete;
  CheckMarkIcon& operator=(const CheckMarkIcon&) = delete;

  HICON Handle() const { return icon_; }

 private:
  HICON icon_ = nullptr;
};

}  // namespace vellora::win32
