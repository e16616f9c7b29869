/*
 * Sizes a bitmap by asking its storage for zeroed room, on the heap by default; the bitmap keeps
 * only the pointer the storage returns.
 */
#include "render/Bitmap32.h"

#include <algorithm>

namespace vellora {

std::uint32_t* HeapPixelStorage::Allocate(int width, int height) {
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  return pixels_.data();
}

Bitmap32::Bitmap32() : Bitmap32(std::make_unique<HeapPixelStorage>()) {}

Bitmap32::Bitmap32(int width, int height) : Bitmap32() { SetSize(width, height); }

Bitmap32::Bitmap32(std::unique_ptr<PixelStorage> storage) : storage_(std::move(storage)) {}

void Bitmap32::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // The same size returns early, which keeps the pixels and skips an allocation that would zero
  // them.
  if (width == width_ && height == height_) return;
  pixels_ = storage_->Allocate(width, height);
  width_ = width;
  height_ = height;
}

}  // namespace vellora
