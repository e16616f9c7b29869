#pragma once

// Nearest neighbour sampling.

#include <vector>

#include "render/Bitmap32.h"
#include "render/ResamplerNearestRows.h"
#include "render/ResamplerTableCache.h"
#include "render/SimdLevel.h"

namespace vellora {

// The source pixel of each destination pixel of a direction: trunc(x * sourceSize / targetSize),
// and the middle pixel (rounded down) for a single destination pixel. Both sizes at least 1.
std::vector<int> BuildNearestIndices(int sourceSize, int targetSize);

class NearestSampling {
 public:
  explicit NearestSampling(SimdLevel level) : level_(level), row_(NearestRowFor(level)) {}

  // Fills the rows [rowBegin, rowEnd) of the target from the whole source, neither of them
  // empty.
  void Stretch(const Bitmap32& source, Bitmap32& target, int rowBegin, int rowEnd);

 private:
  // The reference: every pixel on its own.
  void StretchPlain(const Bitmap32& source, Bitmap32& target, int rowBegin, int rowEnd);
  // Builds each distinct destination row once and copies it where the next rows repeat it.
  void StretchByRows(const Bitmap32& source, Bitmap32& target, int rowBegin, int rowEnd);

  SimdLevel level_;
  NearestRow row_;
  AxisTableCache<std::vector<int>> columns_;
  AxisTableCache<NearestColumns> columnBlocks_;
  AxisTableCache<std::vector<int>> rows_;
};

}  // namespace vellora
