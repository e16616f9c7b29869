/*
 * Reduces a bitmap by box averaging. Stretch gets the block edges of each direction from the
 * per-axis caches, which are given BuildBlockEdges to build them, and passes them with the target
 * row range to one of two paths. The vector path goes first unless the level is Plain. It declines
 * before writing anything when the largest block could overflow its 32-bit lane sums, and the
 * exact 64-bit plain path then fills the rows. Both paths keep their sums in member buffers that
 * are resized on each call.
 */
#include "render/ResamplerBoxAverage.h"

#include <algorithm>
#include <cstddef>

#include "render/ResamplerBoxAverageRows.h"

namespace vellora {
namespace {

#ifdef VELLORA_X86
// The most pixels of a block along a direction.
int WidestBlock(const std::vector<int>& edges) {
  // The largest gap between neighbouring edges; edges 0, 3, 6, 10 give 4.
  int widest = 0;
  for (std::size_t k = 1; k < edges.size(); ++k) widest = std::max(widest, edges[k] - edges[k - 1]);
  return widest;
}
#endif

}  // namespace

std::vector<int> BuildBlockEdges(int sourceSize, int targetSize) {
  // The step is at least 1.0 as the direction does not enlarge, so no block is empty.
  const std::int64_t step = (std::int64_t{sourceSize} << 16) / targetSize;
  std::vector<int> edges(targetSize + 1);
  // Worked case: 10 pixels into 3 gives step (10 << 16) / 3 = 218453 and edges 0, 3, 6, 9, so
  // source pixel 9 is in no block.
  for (int k = 0; k <= targetSize; ++k) edges[k] = static_cast<int>((k * step) >> 16);
  return edges;
}

void BoxAveraging::Stretch(const Bitmap32& source, Bitmap32& target, int rowBegin, int rowEnd) {
  const Blocks blocks{.columnEdges = columns_.For(source.Width(), target.Width(), BuildBlockEdges),
                      .rowEdges = rows_.For(source.Height(), target.Height(), BuildBlockEdges),
                      .rowBegin = rowBegin,
                      .rowEnd = rowEnd};
  // StretchVector returns false only before it has written a row, so the plain path always starts
  // from untouched rows.
  if (level_ == SimdLevel::Plain || !StretchVector(source, target, blocks)) {
    StretchPlain(source, target, blocks);
  }
}

void BoxAveraging::StretchPlain(const Bitmap32& source, Bitmap32& target, const Blocks& blocks) {
  const std::vector<int>& columnEdges = blocks.columnEdges;
  const std::vector<int>& rowEdges = blocks.rowEdges;
  const int width = target.Width();
  sums_.resize(4 * static_cast<std::size_t>(width));

  for (int y = blocks.rowBegin; y < blocks.rowEnd; ++y) {
    // Sums restart for each destination row, since its blocks cover a new band of source rows.
    std::fill(sums_.begin(), sums_.end(), 0);
    for (int sourceY = rowEdges[y]; sourceY < rowEdges[y + 1]; ++sourceY) {
      const std::uint32_t* pixels = source.Row(sourceY);
      std::uint64_t* sum = sums_.data();
      for (int x = 0; x < width; ++x, sum += 4) {
        for (int sourceX = columnEdges[x]; sourceX < columnEdges[x + 1]; ++sourceX) {
          const std::uint32_t pixel = pixels[sourceX];
          sum[0] += pixel & 0xFF;
          sum[1] += (pixel >> 8) & 0xFF;
          sum[2] += (pixel >> 16) & 0xFF;
          sum[3] += pixel >> 24;
        }
      }
    }
    const std::uint64_t blockHeight = rowEdges[y + 1] - rowEdges[y];
    std::uint32_t* out = target.Row(y);
    const std::uint64_t* sum = sums_.data();
    for (int x = 0; x < width; ++x, sum += 4) {
      // Never zero, as no block is empty; each channel mean rounds down.
      const std::uint64_t count = (columnEdges[x + 1] - columnEdges[x]) * blockHeight;
      out[x] = static_cast<std::uint32_t>(sum[0] / count | (sum[1] / count) << 8 |
                                          (sum[2] / count) << 16 | (sum[3] / count) << 24);
    }
  }
}

bool BoxAveraging::StretchVector(const Bitmap32& source, Bitmap32& target, const Blocks& blocks) {
#ifdef VELLORA_X86
  const std::vector<int>& columnEdges = blocks.columnEdges;
  const std::vector<int>& rowEdges = blocks.rowEdges;
  // The widest column block times the widest row block bounds every block's pixel count, and is
  // taken in 64 bits so the product cannot overflow.
  const std::int64_t largestBlock = std::int64_t{WidestBlock(columnEdges)} * WidestBlock(rowEdges);
  if (largestBlock > kMaxVectorBlock) return false;
  const ColumnSums sumColumns = level_ == SimdLevel::Avx2 ? SumColumnsAvx2 : SumColumnsSse2;
  // Small blocks take single-precision division, which stays exact within kMaxSingleBlock; larger
  // ones take double precision.
  const BlockMeans means = largestBlock <= kMaxSingleBlock ? BlockMeansSingle : BlockMeansDouble;
  // Only the columns inside the blocks count.
  const int sourceWidth = columnEdges.back();
  columnSums_.resize(4 * static_cast<std::size_t>(sourceWidth));
  const auto stride = static_cast<std::size_t>(source.Width());
  for (int y = blocks.rowBegin; y < blocks.rowEnd; ++y) {
    const int blockHeight = rowEdges[y + 1] - rowEdges[y];
    // Sums blockHeight source rows from the block's first row, stepping one source width per row.
    sumColumns(source.Row(rowEdges[y]), stride, blockHeight, sourceWidth, columnSums_.data());
    means(columnSums_.data(), columnEdges.data(), target.Width(), blockHeight, target.Row(y));
  }
  return true;
#else
  // The casts mark the parameters as used; returning false sends Stretch to the plain path.
  static_cast<void>(source);
  static_cast<void>(target);
  static_cast<void>(blocks);
  return false;
#endif
}

}  // namespace vellora
