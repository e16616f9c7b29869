#pragma once

// The vector steps of box averaging, one destination row at a time: the source rows of the
// row's blocks are first added up per column, then the column sums of each block are added and
// divided by the block's pixel count.

#include <cstddef>
#include <cstdint>

#include "render/SimdLevel.h"

#ifdef VELLORA_X86

namespace vellora {

// The most pixels a block may hold for the vector steps: its channel sums, at most 255 per
// pixel, stay below 2^31, within a signed 32-bit lane.
inline constexpr std::int64_t kMaxVectorBlock = 8421504;
// The most pixels a block may hold for single-precision means: every sum is exact in a float,
// and a quotient never rounds across an integer (the count times (quotient + 1) is below 2^24).
inline constexpr std::int64_t kMaxSingleBlock = 65535;

// Adds up `rows` rows of `width` pixels, each row `stride` pixels after the one before, per
// column and channel: sums holds four words a column, blue first.
using ColumnSums = void (*)(const std::uint32_t* pixels, std::size_t stride, int rows, int width,
                            std::uint32_t* sums);
void SumColumnsSse2(const std::uint32_t* pixels, std::size_t stride, int rows, int width,
                    std::uint32_t* sums);
void SumColumnsAvx2(const std::uint32_t* pixels, std::size_t stride, int rows, int width,
                    std::uint32_t* sums);

// Destination pixel x is the mean of the column sums from edges[x] to edges[x + 1], rounded
// down, over blockHeight rows; width destination pixels.
using BlockMeans = void (*)(const std::uint32_t* sums, const int* edges, int width, int blockHeight,
                            std::uint32_t* out);
// Blocks of at most kMaxSingleBlock pixels.
void BlockMeansSingle(const std::uint32_t* sums, const int* edges, int width, int blockHeight,
                      std::uint32_t* out);
// Blocks of at most kMaxVectorBlock pixels.
void BlockMeansDouble(const std::uint32_t* sums, const int* edges, int width, int blockHeight,
                      std::uint32_t* out);

}  // namespace vellora

#endif
