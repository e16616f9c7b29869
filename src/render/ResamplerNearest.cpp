/*
 * Nearest neighbour sampling maps each destination column and row to one source index through
 * tables kept per pair of sizes. At the plain level every pixel is copied on its own. At the other
 * levels a row function built for the level fills each distinct destination row once.
 */
#include "render/ResamplerNearest.h"

#include <cstdint>
#include <cstring>

namespace vellora {

std::vector<int> BuildNearestIndices(int sourceSize, int targetSize) {
  // One destination pixel takes the middle source pixel: a source of 5 gives 2, a source of 4
  // gives 1.
  if (targetSize < 2) return {(sourceSize - 1) / 2};
  std::vector<int> indices(targetSize);
  for (int x = 0; x < targetSize; ++x) {
    // The 64-bit product keeps x * sourceSize from overflowing. The indices never decrease and
    // stay below sourceSize: a source of 3 on a target of 5 gives 0, 0, 1, 1, 2.
    indices[x] = static_cast<int>(std::int64_t{x} * sourceSize / targetSize);
  }
  return indices;
}

void NearestSampling::Stretch(const Bitmap32& source, Bitmap32& target, int rowBegin, int rowEnd) {
  if (level_ == SimdLevel::Plain) {
    StretchPlain(source, target, rowBegin, rowEnd);
  } else {
    StretchByRows(source, target, rowBegin, rowEnd);
  }
}

void NearestSampling::StretchPlain(const Bitmap32& source, Bitmap32& target, int rowBegin,
                                   int rowEnd) {
  const std::vector<int>& columns =
      columns_.For(source.Width(), target.Width(), BuildNearestIndices);
  const std::vector<int>& rows = rows_.For(source.Height(), target.Height(), BuildNearestIndices);
  for (int y = rowBegin; y < rowEnd; ++y) {
    const std::uint32_t* pixels = source.Row(rows[y]);
    std::uint32_t* out = target.Row(y);
    for (int x = 0; x < target.Width(); ++x) out[x] = pixels[columns[x]];
  }
}

void NearestSampling::StretchByRows(const Bitmap32& source, Bitmap32& target, int rowBegin,
                                    int rowEnd) {
  const NearestColumns& columns =
      columnBlocks_.For(source.Width(), target.Width(), BuildNearestColumns);
  const std::vector<int>& rows = rows_.For(source.Height(), target.Height(), BuildNearestIndices);
  const std::size_t rowBytes = sizeof(std::uint32_t) * static_cast<std::size_t>(target.Width());
  for (int y = rowBegin; y < rowEnd; ++y) {
    // The check y > rowBegin copies only a row this call has written, since the previous row may
    // belong to another band.
    if (y > rowBegin && rows[y] == rows[y - 1]) {
      std::memcpy(target.Row(y), target.Row(y - 1), rowBytes);
    } else {
      row_(source.Row(rows[y]), columns, target.Row(y));
    }
  }
}

}  // namespace vellora
