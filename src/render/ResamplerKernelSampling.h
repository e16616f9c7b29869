#pragma once

// Kernel resampling: separable, with integer weights in units of 1/256. Each channel of a
// destination pixel is floor(sum of weightX * weightY * channel / 65536) over its taps, clamped
// to 0..255.

#include <cstdint>
#include <vector>

#include "render/Bitmap32.h"
#include "render/ResamplerKernelPairs.h"
#include "render/ResamplerKernelRows.h"
#include "render/ResamplerKernels.h"
#include "render/ResamplerTableCache.h"
#include "render/ResamplerTaps.h"
#include "render/SimdLevel.h"

namespace vellora {

class KernelSampling {
 public:
  KernelSampling(Kernel kernel, SimdLevel level)
      : kernel_(kernel), steps_(KernelRowStepsFor(level)) {}

  // Fills the rows [rowBegin, rowEnd) of the target from the whole source, neither of them
  // empty.
  void Stretch(const Bitmap32& source, Bitmap32& target, int rowBegin, int rowEnd);

 private:
  // The taps of the columns, and the same in pairs where vector steps use them.
  struct ColumnTaps {
    TapTable taps;
    PairedTaps paired;
  };

  void BlendPlain(const TapTable& rowTaps, const Bitmap32& source, Bitmap32& target, int rowBegin,
                  int rowEnd);
  void BlendVector(const TapTable& rowTaps, const Bitmap32& source, Bitmap32& target, int rowBegin,
                   int rowEnd);
  const std::int32_t* FilteredRow(const Bitmap32& source, int y);
  void FilterPlain(const std::uint32_t* pixels, std::int32_t* sums);

  Kernel kernel_;
  const KernelRowSteps* steps_;  // nullptr for the plain code, the reference
  AxisTableCache<ColumnTaps> columns_;
  AxisTableCache<TapTable> rows_;
  const ColumnTaps* columnTaps_ = nullptr;
  // Horizontally filtered source rows, four channel sums per destination column, in slots by row
  // modulo the slot count: enough slots for the rows of any one destination row, so that each
  // source row is filtered once per frame (or per band of rows).
  std::vector<std::int32_t> filtered_;
  std::vector<int> filteredRows_;             // the source row in each slot, -1 for none yet
  std::vector<std::int32_t> channels_;        // plain: the source row being filtered, four a pixel
  std::vector<std::int16_t> pairs_;           // vector: the source row being filtered, in pairs
  std::vector<std::int32_t> sums_;            // the destination row being summed, four a pixel
  std::vector<const std::int32_t*> blended_;  // vector: the filtered rows of a destination row
};

}  // namespace vellora
