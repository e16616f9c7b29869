#include "render/ResamplerTaps.h"

#include <algorithm>

#include "render/ResamplerArithmetic.h"

namespace vellora {
namespace {

struct Tap {
  int source;
  std::int32_t weight;
};

// Makes the weights add up to 256 by taking the difference off the middle tap; edge repeats count
// as taps of their own here.
void CorrectSum(std::vector<Tap>& taps) {
  std::int32_t sum = 0;
  for (const Tap& tap : taps) sum += tap.weight;
  taps[(taps.size() - 1) / 2].weight -= sum - 256;
}

// Adds the taps to the table as one span of consecutive source pixels: repeats of an edge pixel
// merge, and zero weights at the ends go.
void AppendSpan(const std::vector<Tap>& taps, TapTable& table) {
  const int first = taps.front().source;
  std::vector<std::int32_t> window(taps.back().source - first + 1, 0);
  for (const Tap& tap : taps) window[tap.source - first] += tap.weight;
  const auto begin = std::find_if(window.begin(), window.end(), [](int w) { return w != 0; });
  const auto end =
      std::find_if(window.rbegin(), window.rend(), [](int w) { return w != 0; }).base();
  const TapSpan span{.first = first + static_cast<int>(begin - window.begin()),
                     .count = static_cast<int>(end - begin),
                     .weightsAt = static_cast<int>(table.weights.size())};
  table.weights.insert(table.weights.end(), begin, end);
  table.spans.push_back(span);
  table.widest = std::max(table.widest, span.count);
}

}  // namespace

TapTable BuildTapTable(Kernel kernel, int sourceSize, int targetSize) {
  const std::int64_t source = sourceSize;
  const std::int64_t target = targetSize;
  const bool reducing = target < source;
  // Positions are counted in units of 1 / (2 * target) source pixels: the centre of destination
  // pixel x lies at (2x + 1) * source - target, and source pixel j at 2j * target. Kernel
  // distances, source pixels times the reduction factor, are counted in units of
  // 1 / (2 * max(source, target)): in both cases the same integer offset, centre - 2j * target.
  const std::int64_t twiceTarget = 2 * target;
  const std::int64_t kernelUnit = 2 * std::max(source, target);
  // The kernel's reach in positions, widened by the reduction where there is one.
  const std::int64_t reach = KernelRadius(kernel) * kernelUnit;
  const ExactRatio scale = reducing ? ExactRatio{target, source} : ExactRatio{1, 1};
  const auto clampSource = [&](std::int64_t j) {
    return static_cast<int>(std::clamp<std::int64_t>(j, 0, source - 1));
  };

  TapTable table;
  table.spans.reserve(targetSize);
  std::vector<Tap> taps;
  for (std::int64_t x = 0; x < target; ++x) {
    const std::int64_t centre = (2 * x + 1) * source - target;
    taps.clear();
    const std::int64_t last = CeilDiv(centre + reach, twiceTarget);
    for (std::int64_t j = FloorDiv(centre - reach, twiceTarget); j <= last; ++j) {
      const int weight = KernelWeight(kernel, {centre - j * twiceTarget, kernelUnit}, scale);
      if (weight != 0) taps.push_back({clampSource(j), weight});
    }
    // A strong reduction can leave every weight below 1/512.
    if (taps.empty()) taps.push_back({clampSource(FloorDiv(centre, twiceTarget)), 256});
    CorrectSum(taps);
    AppendSpan(taps, table);
  }
  return table;
}

}  // namespace vellora
