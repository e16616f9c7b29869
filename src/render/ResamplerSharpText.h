#pragma once

// Sharp text: Kernel Lanczos with the edges of text steepened to the width they have in text
// rendered at the larger size. Lanczos stretches an edge that fades over one source pixel over
// about zoom pixels; here each channel of a destination pixel is pushed away from the middle of
// the levels around it, the 4 x 4 source pixels nearest its position, by a ramp as steep as the
// zoom, and the Lanczos value is blended with the steepened one by a weight that grows with the
// contrast of those source pixels: text, with ink beside paper, is steepened fully, while the
// low contrasts of photographs and gradients keep Lanczos' bytes. Everything is in integers, the
// same bytes at every vector level and in any band of rows.

#include <cstdint>
#include <vector>

#include "render/Bitmap32.h"
#include "render/ResamplerKernelSampling.h"
#include "render/ResamplerSharpTextRows.h"
#include "render/ResamplerTableCache.h"
#include "render/SimdLevel.h"

namespace vellora {

class SharpTextSampling {
 public:
  explicit SharpTextSampling(SimdLevel level)
      : lanczos_(Kernel::Lanczos, level), steps_(&SharpTextRowStepsFor(level)) {}

  // Fills the rows [rowBegin, rowEnd) of the target from the whole source, neither of them
  // empty.
  void Stretch(const Bitmap32& source, Bitmap32& target, int rowBegin, int rowEnd);

 private:
  void Steepen(const Bitmap32& source, Bitmap32& target, int rowBegin, int rowEnd);
  void MakeLevels(const Bitmap32& source, int cellRow);

  KernelSampling lanczos_;
  const SharpTextRowSteps* steps_;
  // The source cell, the first of the 2 x 2 nearest source pixels, of each destination column
  // and row.
  AxisTableCache<std::vector<int>> columnCells_;
  AxisTableCache<std::vector<int>> rowCells_;
  const std::vector<int>* columns_ = nullptr;  // this frame's column cells
  // The levels of one row of cells, four bytes a pixel: the lowest and highest of the 4 x 4
  // source pixels around each cell in each channel, first per source column over the rows, then
  // per cell with the cell's weight, then for each destination column.
  std::vector<std::uint8_t> columnLow_, columnHigh_;
  std::vector<std::uint32_t> cellLow_, cellHigh_, cellWeight_;
  std::vector<std::uint32_t> low_, high_, weight_;
  int levelsRow_ = -1;  // the row of cells in low_ and high_, -1 for none this frame
};

}  // namespace vellora
