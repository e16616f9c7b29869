#pragma once

// The horizontal taps of kernel resampling laid out for the vector paths, which weight two
// neighbouring source pixels at a time: each destination pixel gets the same number of tap pairs,
// the spans padded with zero weights, and each pair's two 16-bit weights are repeated for the four
// channels of a pixel.

#include <cstdint>
#include <vector>

#include "render/ResamplerTaps.h"

namespace vellora {

struct PairedTaps {
  std::vector<int> first;  // per destination pixel, the source pixel of its first pair
  int pairs = 0;           // pairs per destination pixel, the same for all
  // Per destination pixel and pair, four copies of the 32-bit word (w0 & 0xFFFF) | (w1 << 16),
  // the weights of source pixels first + 2 * pair and the one after it. The pairs of two
  // neighbouring destination pixels alternate, so that both fill one 256-bit register:
  // pixel x's pair p is word group PairedWeightsAt(x, p, pairs).
  std::vector<std::int32_t> weights;
};

// The index in PairedTaps::weights of the four words of pixel x's pair p.
constexpr std::size_t PairedWeightsAt(int x, int pair, int pairs) {
  return 4 * (static_cast<std::size_t>(x & ~1) * pairs + 2 * static_cast<std::size_t>(pair) +
              static_cast<std::size_t>(x & 1));
}

PairedTaps PairTaps(const TapTable& taps);

// A source row as overlapping pairs of neighbouring pixels with 16-bit channels: pair j is
// b[j], b[j+1], g[j], g[j+1], r[j], r[j+1], a[j], a[j+1], the pixel after the last counting as 0.
// The 8 * PairedRowLength values of a row leave room for the padded pairs of the last spans.
constexpr std::size_t PairedRowLength(int sourceWidth, int pairs) {
  return 8 * (static_cast<std::size_t>(sourceWidth) + 2 * static_cast<std::size_t>(pairs));
}

}  // namespace vellora
