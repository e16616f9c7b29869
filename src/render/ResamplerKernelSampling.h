#pragma once

// Kernel resampling: separable, with integer weights in units of 1/256. Each channel of a
// destination pixel is floor(sum of weightX * weightY * channel / 65536) over its taps, clamped
// to 0..255.

#include <cstdint>
#include <vector>

#include "render/Bitmap32.h"
#include "render/ResamplerKernels.h"
#include "render/ResamplerTableCache.h"
#include "render/ResamplerTaps.h"
#include "render/SimdLevel.h"

namespace vellora {

class KernelSampling {
 public:
  KernelSampling(Kernel kernel, SimdLevel level) : kernel_(kernel), level_(level) {}

  // Fills the whole target from the whole source, neither of them empty.
  void Stretch(const Bitmap32& source, Bitmap32& target);

 private:
  const std::int32_t* FilteredRow(const Bitmap32& source, int y);

  Kernel kernel_;
  SimdLevel level_;
  AxisTableCache<TapTable> columns_;
  AxisTableCache<TapTable> rows_;
  const TapTable* columnTaps_ = nullptr;
  // Horizontally filtered source rows, four channel sums per destination column, in slots by row
  // modulo the slot count: enough slots for the rows of any one destination row, so that each
  // source row is filtered once per frame.
  std::vector<std::int32_t> filtered_;
  std::vector<int> filteredRows_;       // the source row in each slot, -1 for none yet
  std::vector<std::int32_t> channels_;  // the source row being filtered, four channels a pixel
  std::vector<std::int32_t> sums_;      // the destination row being summed, four a pixel
};

}  // namespace vellora
