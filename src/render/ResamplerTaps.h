#pragma once

// The weight tables of kernel resampling, one per direction: which source pixels each
// destination pixel blends, and with what weights.

#include <cstdint>
#include <vector>

#include "render/ResamplerKernels.h"

namespace vellora {

// The taps of one destination pixel: the count consecutive source pixels from first, weighted
// by count entries of the table's weights from weightsAt.
struct TapSpan {
  int first = 0;
  int count = 0;
  int weightsAt = 0;
};

// Weights are in units of 1/256 and add up to 256 for every destination pixel.
struct TapTable {
  std::vector<TapSpan> spans;
  std::vector<std::int32_t> weights;
  int widest = 0;  // the largest count
};

// The taps of a direction that resamples sourceSize pixels into targetSize pixels, both at
// least 1 and below 2^20, which keeps every exact product within 64 bits. Source pixels beyond
// the edges repeat the edge pixel.
TapTable BuildTapTable(Kernel kernel, int sourceSize, int targetSize);

}  // namespace vellora
