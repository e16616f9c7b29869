/*
 * Draws the tray menu's small pictures on a vector canvas, flattens them onto the system menu
 * colour and copies them into 16 by 16 top-down DIBs. MenuPictures::Get makes each bitmap on its
 * first request and keeps it in an array indexed by the enum. The destructor deletes the bitmaps
 * that were made.
 */
#include "win32/MenuPictures.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "win32/DibPixelStorage.h"
#include "win32/OptionsPictures.h"
#include "win32/VectorCanvas.h"

namespace vellora::win32 {
namespace {

// This is the size of both the canvas and the DIB. The memcpy copies the canvas's pixel count into
// the DIB, so the two must stay equal.
constexpr int kSize = 16;

// Coordinates are in pixels on the 16-pixel canvas. The handle runs to the lower right, and the
// lens disc inside the ink disc leaves a rim 1.4 wide (5.2 minus 3.8).
void MagnifyingGlass(VectorCanvas& c) {
  c.Stroke(10.2, 10.2, 14.2, 14.2, 2.6, kInk);
  c.Disc(6.5, 6.5, 5.2, kInk);
  c.Disc(6.5, 6.5, 3.8, kLens);
}

void Draw(MenuPicture picture, VectorCanvas& c) {
  switch (picture) {
    case MenuPicture::Options:
      DrawOptionsPicture(OptionsPicture::General, c);
      break;
    case MenuPicture::ToggleGlass:
      MagnifyingGlass(c);
      break;
    case MenuPicture::Zoom:
      MagnifyingGlass(c);
      c.Stroke(4.4, 6.5, 8.6, 6.5, 1.4, kBlue);
      c.Stroke(6.5, 4.4, 6.5, 8.6, 1.4, kBlue);
      break;
    case MenuPicture::ChangeProfile:
      DrawOptionsPicture(OptionsPicture::Profiles, c);
      break;
    case MenuPicture::Next:
      c.Disc(8, 8, 7, kGreen);
      c.Polygon({{6, 4}, {12, 8}, {6, 12}}, kWhite);
      break;
    case MenuPicture::Previous:
      c.Disc(8, 8, 7, kGreen);
      c.Polygon({{10, 4}, {4, 8}, {10, 12}}, kWhite);
      break;
    case MenuPicture::Help:
      DrawOptionsPicture(OptionsPicture::Help, c);
      break;
    case MenuPicture::About:
      DrawOptionsPicture(OptionsPicture::About, c);
      break;
    case MenuPicture::Exit:
      // A ring whose top is cut away by a clear triangle reaching up from its centre, with a bar
      // drawn down into the gap.
      c.Ring(8, 8.6, 5.6, 2.0, kRed);
      c.Polygon({{8, 8.6}, {3.2, 0}, {12.8, 0}}, kClear);
      c.Stroke(8, 1.5, 8, 8, 2.0, kRed);
      break;
  }
}

HBITMAP MakePicture(MenuPicture picture) {
  VectorCanvas canvas(kSize);
  Draw(picture, canvas);
  void* bits = nullptr;
  const HBITMAP bitmap = CreateTopDownDib(nullptr, kSize, kSize, &bits);
  // A failed DIB leaves the cache slot empty, so Get tries to make it again on every later call.
  if (bitmap == nullptr) return nullptr;
  // Opaque on the menu's colour: menus do not blend a picture's alpha everywhere, and a picture
  // that is transparent would show black there.
  const COLORREF menu = GetSysColor(COLOR_MENU);
  const std::vector<std::uint32_t> pixels =
      canvas.Opaque({GetRValue(menu), GetGValue(menu), GetBValue(menu)});
  std::memcpy(bits, pixels.data(), pixels.size() * sizeof(pixels[0]));
  return bitmap;
}

}  // namespace

MenuPictures::~MenuPictures() {
  for (const HBITMAP bitmap : bitmaps_) {
    if (bitmap != nullptr) DeleteObject(bitmap);
  }
}

HBITMAP MenuPictures::Get(MenuPicture picture) {
  // The enum's value indexes the array, so kMenuPictureCount must match the number of enumerators.
  HBITMAP& bitmap = bitmaps_[static_cast<std::size_t>(picture)];
  if (bitmap == nullptr) bitmap = MakePicture(picture);
  return bitmap;
}

}  // namespace vellora::win32
