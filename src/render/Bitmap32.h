#pragma once

// The one 32-bit bitmap of the program: pixels are words 0xAARRGGBB (blue in the lowest byte),
// rows from top to bottom, each row directly after the one before. Where its pixels live is up
// to its storage, so that the Windows layer can keep them in memory it can also draw on.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vellora {

class PixelStorage {
 public:
  virtual ~PixelStorage() = default;
  // Room for width x height pixels, all zero; what the storage held before is gone. Sizes are
  // never negative.
  virtual std::uint32_t* Allocate(int width, int height) = 0;
};

// Pixels on the heap.
class HeapPixelStorage final : public PixelStorage {
 public:
  std::uint32_t* Allocate(int width, int height) override;

 private:
  std::vector<std::uint32_t> pixels_;
};

class Bitmap32 {
 public:
  // An empty bitmap whose pixels live on the heap.
  Bitmap32();
  Bitmap32(int width, int height);
  explicit Bitmap32(std::unique_ptr<PixelStorage> storage);
  Bitmap32(Bitmap32&&) noexcept = default;
  Bitmap32& operator=(Bitmap32&&) noexcept = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  // A negative size counts as 0. The size the bitmap already has keeps its pixels; a new size
  // gives new pixels, all zero.
  void SetSize(int width, int height);

  std::span<std::uint32_t> Pixels() { return {pixels_, Count()}; }
  std::span<const std::uint32_t> Pixels() const { return {pixels_, Count()}; }
  std::uint32_t* Row(int y) { return pixels_ + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* Row(int y) const { return pixels_ + static_cast<std::size_t>(y) * width_; }
  std::uint32_t& At(int x, int y) { return Row(y)[x]; }
  std::uint32_t At(int x, int y) const { return Row(y)[x]; }

  PixelStorage& Storage() { return *storage_; }
  const PixelStorage& Storage() const { return *storage_; }

 private:
  std::size_t Count() const { return static_cast<std::size_t>(width_) * height_; }

  std::unique_ptr<PixelStorage> storage_;
  std::uint32_t* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// Consecutive whole rows of a bitmap, which an effect that changes each row on its own can work
// on apart from the other rows. The bitmap keeps its size while they are in use.
class PixelRows {
 public:
  // Every row of the bitmap: a bitmap stands for all its rows wherever rows are asked for.
  PixelRows(Bitmap32& bitmap) : PixelRows(bitmap, 0, bitmap.Height()) {}
  // The rows [rowBegin, rowEnd) of the bitmap.
  PixelRows(Bitmap32& bitmap, int rowBegin, int rowEnd)
      : pixels_(bitmap.Row(rowBegin)), width_(bitmap.Width()), height_(rowEnd - rowBegin) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t* Row(int y) const { return pixels_ + static_cast<std::size_t>(y) * width_; }
  std::span<std::uint32_t> Pixels() const {
    return {pixels_, static_cast<std::size_t>(width_) * height_};
  }

 private:
  std::uint32_t* pixels_;
  int width_;
  int height_;
};

}  // namespace vellora
