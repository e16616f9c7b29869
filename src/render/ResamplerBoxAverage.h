#pragma once

// Box averaging for reductions: each destination pixel is the plain mean of the block of source
// pixels it covers.

#include <cstdint>
#include <vector>

#include "render/Bitmap32.h"
#include "render/ResamplerTableCache.h"
#include "render/SimdLevel.h"

namespace vellora {

// Where the blocks of a direction that reduces sourceSize pixels to targetSize pixels (both at
// least 1, targetSize at most sourceSize) begin: block x covers source pixels [edge x,
// edge x + 1). The edges are the multiples of a 16.16 fixed-point step truncated from
// sourceSize / targetSize, so the last source pixels can lie beyond the last block.
std::vector<int> BuildBlockEdges(int sourceSize, int targetSize);

class BoxAveraging {
 public:
  explicit BoxAveraging(SimdLevel level) : level_(level) {}

  // Fills the rows [rowBegin, rowEnd) of the target from the whole source, which is at least as
  // large in both directions.
  void Stretch(const Bitmap32& source, Bitmap32& target, int rowBegin, int rowEnd);

 private:
  // The blocks of the stretch at hand, and the target rows to fill.
  struct Blocks {
    const std::vector<int>& columnEdges;
    const std::vector<int>& rowEdges;
    int rowBegin;
    int rowEnd;
  };

  // The reference: 64-bit sums, exact for any block.
  void StretchPlain(const Bitmap32& source, Bitmap32& target, const Blocks& blocks);
  // Whether the vector steps take blocks of these edges, and with them stretches.
  bool StretchVector(const Bitmap32& source, Bitmap32& target, const Blocks& blocks);

  SimdLevel level_;
  AxisTableCache<std::vector<int>> columns_;
  AxisTableCache<std::vector<int>> rows_;
  // The channel sums of the destination row at hand, four a pixel: 64 bits, as a block can hold
  // more pixels than 32 bits can sum (an 8K image reduced to a single pixel).
  std::vector<std::uint64_t> sums_;
  // The vector steps' channel sums of each source column over a block's rows, four a column.
  std::vector<std::uint32_t> columnSums_;
};

}  // namespace vellora
