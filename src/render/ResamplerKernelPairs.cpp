/*
 * Lays out a TapTable for the paired vector steps. Each destination pixel's weights are cut into
 * pairs and padded with zeros to one pair count. Each pair is packed as two 16-bit halves of a
 * word and written four times at PairedWeightsAt.
 */
#include "render/ResamplerKernelPairs.h"

namespace vellora {

PairedTaps PairTaps(const TapTable& taps) {
  const int width = static_cast<int>(taps.spans.size());
  PairedTaps paired;
  // Rounds up: a widest span of 5 gives 3 pairs, the sixth weight being 0.
  paired.pairs = (taps.widest + 1) / 2;
  paired.first.reserve(width);
  // Room for the missing neighbour of an odd last pixel too; its weights stay 0.
  const std::size_t evenWidth = static_cast<std::size_t>(width + 1) & ~std::size_t{1};
  paired.weights.assign(4 * evenWidth * paired.pairs, 0);
  for (int x = 0; x < width; ++x) {
    const TapSpan& span = taps.spans[x];
    const std::int32_t* weights = taps.weights.data() + span.weightsAt;
    paired.first.push_back(span.first);
    for (int p = 0; p < paired.pairs; ++p) {
      const int k = 2 * p;
      // Weights past the span's count are 0, so the padded source pixels add nothing.
      const std::int32_t low = k < span.count ? weights[k] : 0;
      const std::int32_t high = k + 1 < span.count ? weights[k + 1] : 0;
      // Only the low 16 bits of each weight are kept; masking low stops a negative weight's sign
      // bits from overwriting high.
      const auto word = static_cast<std::int32_t>((static_cast<std::uint32_t>(low) & 0xFFFF) |
                                                  static_cast<std::uint32_t>(high) << 16);
      std::int32_t* copies = paired.weights.data() + PairedWeightsAt(x, p, paired.pairs);
      for (int c = 0; c < 4; ++c) copies[c] = word;
    }
  }
  return paired;
}

}  // namespace vellora
