#pragma once

// Bilinear interpolation with weights in units of 1/256, rounded down after each direction.

#include <cstdint>
#include <vector>

#include "render/Bitmap32.h"
#include "render/ResamplerTableCache.h"
#include "render/SimdLevel.h"

namespace vellora {

// Source pixel index gets weight / 256 and index + 1 the rest.
struct BilinearTap {
  int index = 0;
  int weight = 0;
};

// The taps of a direction that resamples sourceSize pixels (at least 2) into targetSize pixels.
std::vector<BilinearTap> BuildBilinearTaps(int sourceSize, int targetSize);

class BilinearSampling {
 public:
  explicit BilinearSampling(SimdLevel level) : level_(level) {}

  // Fills the whole target from the whole source, which is at least 2 x 2 pixels.
  void Stretch(const Bitmap32& source, Bitmap32& target);

 private:
  SimdLevel level_;
  const std::uint32_t* BlendedRow(const Bitmap32& source, int y);

  AxisTableCache<std::vector<BilinearTap>> columns_;
  AxisTableCache<std::vector<BilinearTap>> rows_;
  const std::vector<BilinearTap>* columnTaps_ = nullptr;
  // Two horizontally blended source rows, in slots by row parity: a destination row blends two
  // neighbouring rows.
  std::vector<std::uint32_t> blended_;
  int blendedRows_[2] = {-1, -1};
};

}  // namespace vellora
