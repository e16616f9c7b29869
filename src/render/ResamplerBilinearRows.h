#pragma once

// The two steps of bilinear interpolation on whole rows, at each vector level: a horizontal
// blend of a source row into destination columns, and a vertical blend of two such rows.

#include <cstdint>
#include <vector>

#include "render/SimdLevel.h"

namespace vellora {

// Source pixel index gets weight / 256 and index + 1 the rest.
struct BilinearTap {
  int index = 0;
  int weight = 0;
};

// Each channel of (a * weight + b * (256 - weight)) / 256, rounded down. Two channels at a time:
// a channel's sum stays below 65536, so it never carries into its neighbour.
inline std::uint32_t BilinearBlend(std::uint32_t a, std::uint32_t b, int weight) {
  const auto wa = static_cast<std::uint32_t>(weight);
  const std::uint32_t wb = 256 - wa;
  const std::uint32_t blueRed = ((a & 0x00FF00FFu) * wa + (b & 0x00FF00FFu) * wb) >> 8;
  const std::uint32_t greenAlpha = ((a >> 8) & 0x00FF00FFu) * wa + ((b >> 8) & 0x00FF00FFu) * wb;
  return (blueRed & 0x00FF00FFu) | (greenAlpha & 0xFF00FF00u);
}

// Eight neighbouring destination columns. Where their taps start within eight neighbouring
// source pixels (always so when the direction enlarges), the block loads the eight pixels from
// `first` and the eight from first + 1 and picks each column's pair by its offset; otherwise it
// fetches each pair on its own, the offsets then counting from the row's first pixel.
struct BilinearBlock {
  int first = 0;
  bool packed = false;
  std::int32_t offsets[8] = {};
};

// The columns of a direction, in the forms the row steps read.
struct BilinearColumns {
  std::vector<BilinearTap> taps;
  // Each column's weight twice, in the low and the high 16 bits.
  std::vector<std::uint32_t> weightPairs;
  // The whole blocks of eight from the row's start; the columns after them go one by one.
  std::vector<BilinearBlock> blocks;
};

// The taps of a direction that resamples sourceSize pixels (at least 2) into targetSize pixels.
std::vector<BilinearTap> BuildBilinearTaps(int sourceSize, int targetSize);

BilinearColumns BuildBilinearColumns(int sourceSize, int targetSize);

struct BilinearRows {
  // Blends a source row into columns.taps.size() pixels.
  void (*horizontal)(const std::uint32_t* source, const BilinearColumns& columns,
                     std::uint32_t* out);
  // Blends two rows of width pixels, top weighing weight / 256.
  void (*vertical)(const std::uint32_t* top, const std::uint32_t* bottom, int weight,
                   std::uint32_t* out, int width);
};

// The plain steps are the reference; the vector ones give the same bytes.
BilinearRows BilinearRowsFor(SimdLevel level);

#ifdef VELLORA_X86
BilinearRows BilinearRowsSse2();
BilinearRows BilinearRowsAvx2();
#endif

}  // namespace vellora
