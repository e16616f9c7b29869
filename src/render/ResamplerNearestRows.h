#pragma once

// The rows of nearest neighbour sampling for the vector levels: a destination row is built
// eight pixels at a time from a plan of its columns, made once per pair of sizes.

#include <cstdint>
#include <vector>

#include "render/SimdLevel.h"

namespace vellora {

// Eight neighbouring destination columns. Where their source columns lie within eight
// neighbouring source pixels (always so when the direction enlarges), the block loads those
// eight pixels from `first` and picks each column's pixel by its offset; otherwise it fetches
// each pixel on its own, the offsets then counting from the row's first pixel.
struct NearestBlock {
  int first = 0;
  bool packed = false;
  std::int32_t offsets[8] = {};
};

struct NearestColumns {
  std::vector<int> indices;  // the source column of each destination column
  // The whole blocks of eight from the row's start; the columns after them take their pixels
  // one by one.
  std::vector<NearestBlock> blocks;
};

NearestColumns BuildNearestColumns(int sourceSize, int targetSize);

// Fills a destination row of columns.indices.size() pixels from a source row.
using NearestRow = void (*)(const std::uint32_t* source, const NearestColumns& columns,
                            std::uint32_t* out);

// The row builder of a vector level: pixels one by one below AVX2.
NearestRow NearestRowFor(SimdLevel level);

}  // namespace vellora
