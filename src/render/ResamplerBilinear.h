#pragma once

// Bilinear interpolation with weights in units of 1/256, rounded down after each direction.

#include <cstdint>
#include <vector>

#include "render/Bitmap32.h"
#include "render/ResamplerBilinearRows.h"
#include "render/ResamplerTableCache.h"
#include "render/SimdLevel.h"

namespace vellora {

class BilinearSampling {
 public:
  explicit BilinearSampling(SimdLevel level) : rows_(BilinearRowsFor(level)) {}

  // Fills the rows [rowBegin, rowEnd) of the target from the whole source, which is at least
  // 2 x 2 pixels.
  void Stretch(const Bitmap32& source, Bitmap32& target, int rowBegin, int rowEnd);

 private:
  const std::uint32_t* BlendedRow(const Bitmap32& source, int y);

  BilinearRows rows_;
  AxisTableCache<BilinearColumns> columns_;
  AxisTableCache<std::vector<BilinearTap>> rowTaps_;
  const BilinearColumns* columnPlan_ = nullptr;
  // Two horizontally blended source rows, in slots by row parity: a destination row blends two
  // neighbouring rows.
  std::vector<std::uint32_t> blended_;
  int blendedRows_[2] = {-1, -1};
};

}  // namespace vellora
