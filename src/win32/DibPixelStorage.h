#pragma once

#include <windows.h>

#include <cstdint>

#include "render/Bitmap32.h"

namespace vellora::win32 {

// Bitmap pixels in a top-down 32-bit DIB section selected into a memory DC of their own, so
// that GDI copies the screen into the very words the core reads and blits the core's picture
// straight to a window. The DIB's byte order B, G, R, A is the core's word 0xAARRGGBB.
class DibPixelStorage final : public PixelStorage {
 public:
  // Throws when the system has no memory DC to give.
  DibPixelStorage();
  DibPixelStorage(const DibPixelStorage&) = delete;
  DibPixelStorage& operator=(const DibPixelStorage&) = delete;
  ~DibPixelStorage() override;

  // Throws when the system cannot make the DIB; the pixels held before then stay.
  std::uint32_t* Allocate(int width, int height) override;
  // Holds the pixels while there are any.
  HDC DC() const { return dc_; }

 private:
  void ReleaseBitmap();

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  // The DC's own bitmap, selected back before the DIB is deleted.
  HGDIOBJ original_ = nullptr;
};

// A top-down 32-bit DIB section whose words are the core's 0xAARRGGBB; nullptr when the system
// cannot make it.
HBITMAP CreateTopDownDib(HDC dc, int width, int height, void** bits);

// The DIB behind a bitmap whose pixels came from DibPixelStorage; nullptr for any other.
const DibPixelStorage* DibStorageOf(const Bitmap32& bitmap);

}  // namespace vellora::win32
