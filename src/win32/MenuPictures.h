#pragma once

#include <windows.h>

#include <array>

namespace vellora::win32 {

enum class MenuPicture {
  Options,
  ToggleGlass,
  Zoom,
  ChangeProfile,
  Next,
  Previous,
  Help,
  About,
  Exit,
};
inline constexpr int kMenuPictureCount = 9;

// The 16 by 16 pictures of the notification-area menu, drawn by the program itself, smoothed
// onto the menu's colour. Made on first use, kept until the program ends.
class MenuPictures {
 public:
  MenuPictures() = default;
  MenuPictures(const MenuPictures&) = delete;
  MenuPictures& operator=(const MenuPictures&) = delete;
  ~MenuPictures();

  // nullptr when the system has no memory for it: the entry then shows no picture.
  HBITMAP Get(MenuPicture picture);

 private:
  std::array<HBITMAP, kMenuPictureCount> bitmaps_{};
};

}  // namespace vellora::win32
