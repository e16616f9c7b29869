/*
 * Keeps bitmap pixels in a DIB section selected into a private memory DC. Each Allocate makes a
 * new DIB, selects it, deletes the one before and zeroes the new words. The DC's original bitmap
 * is kept aside and selected back before the last DIB is deleted. The destructor releases the DIB,
 * then the DC.
 */
#include "win32/DibPixelStorage.h"

#include <cstring>
#include <stdexcept>

#include "win32/Win32Error.h"

namespace vellora::win32 {

DibPixelStorage::DibPixelStorage() : dc_(CreateCompatibleDC(nullptr)) {
  if (dc_ == nullptr) ThrowLastError("CreateCompatibleDC");
}

DibPixelStorage::~DibPixelStorage() {
  ReleaseBitmap();
  DeleteDC(dc_);
}

std::uint32_t* DibPixelStorage::Allocate(int width, int height) {
  // A zero width or height frees the pixels and returns no buffer.
  if (width == 0 || height == 0) {
    ReleaseBitmap();
    return nullptr;
  }
  void* bits = nullptr;
  const HBITMAP bitmap = CreateTopDownDib(dc_, width, height, &bits);
  if (bitmap == nullptr) ThrowLastError("CreateDIBSection");
  const HGDIOBJ previous = SelectObject(dc_, bitmap);
  // On this failure the previous DIB stays selected, and only the new one is deleted.
  if (previous == nullptr) {
    DeleteObject(bitmap);
    throw std::runtime_error("SelectObject failed for a new bitmap");
  }
  // Only the first selection hands back the DC's original bitmap. Later selections hand back the
  // DIB being replaced, which can be deleted once it is no longer selected.
  if (bitmap_ == nullptr) {
    original_ = previous;
  } else {
    DeleteObject(bitmap_);
  }
  bitmap_ = bitmap;
  // The system hands out fresh pages today, but nothing promises they are zero.
  std::memset(bits, 0, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  return static_cast<std::uint32_t*>(bits);
}

void DibPixelStorage::ReleaseBitmap() {
  if (bitmap_ == nullptr) return;
  SelectObject(dc_, original_);
  DeleteObject(bitmap_);
  bitmap_ = nullptr;
}

HBITMAP CreateTopDownDib(HDC dc, int width, int height, void** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A negative height makes rows run from the top, so row y starts at word y × width.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

const DibPixelStorage* DibStorageOf(const Bitmap32& bitmap) {
  return dynamic_cast<const DibPixelStorage*>(&bitmap.Storage());
}

}  // namespace vellora::win32
