/*
 * Builds the column and row taps of bilinear stretching and selects the row blenders: integer
 * positions give each target pixel a source index and a weight in 1/256, and the column plan adds
 * paired weights and blocks of eight taps for the blenders of BilinearRowsFor.
 */
#include "render/ResamplerBilinearRows.h"

#include <algorithm>
#include <cstddef>

#include "render/ResamplerArithmetic.h"

namespace vellora {
namespace {

constexpr int kBlock = 8;

void HorizontalPlain(const std::uint32_t* source, const BilinearColumns& columns,
                     std::uint32_t* out) {
  for (const BilinearTap& tap : columns.taps) {
    *out++ = BilinearBlend(source[tap.index], source[tap.index + 1], tap.weight);
  }
}

void VerticalPlain(const std::uint32_t* top, const std::uint32_t* bottom, int weight,
                   std::uint32_t* out, int width) {
  for (int x = 0; x < width; ++x) out[x] = BilinearBlend(top[x], bottom[x], weight);
}

}  // namespace

std::vector<BilinearTap> BuildBilinearTaps(int sourceSize, int targetSize) {
  const std::int64_t source = sourceSize;
  const std::int64_t target = targetSize;
  // The position of destination pixel x is ((2x + 1) * source - target) / (2 * target), clamped
  // to [0, source - 1].
  const std::int64_t twiceTarget = 2 * target;
  std::vector<BilinearTap> taps(targetSize);
  for (std::int64_t x = 0; x < target; ++x) {
    // The pixel centre less one half, over 2·target: source 2 to target 4 gives −2, 2, 6 and 10
    // over 8, so taps {0,256}, {0,192}, {0,64} and {1,256}, the last moved by the loop below to
    // {0,0}.
    const std::int64_t position = (2 * x + 1) * source - target;
    BilinearTap& tap = taps[x];
    if (position <= 0) {
      tap = {0, 256};
    } else if (position >= (source - 1) * twiceTarget) {
      tap = {sourceSize - 1, 256};
    } else {
      const std::int64_t index = position / twiceTarget;
      const std::int64_t rest = position - index * twiceTarget;
      tap = {static_cast<int>(index),
             static_cast<int>(256 - RoundHalfEven(256 * rest, twiceTarget))};
    }
  }
  // The last source pixel has no right neighbour: the taps that start on it move one to the left.
  for (auto tap = taps.rbegin(); tap != taps.rend() && tap->index == sourceSize - 1; ++tap) {
    *tap = {sourceSize - 2, 0};
  }
  return taps;
}

BilinearColumns BuildBilinearColumns(int sourceSize, int targetSize) {
  BilinearColumns columns{BuildBilinearTaps(sourceSize, targetSize), {}, {}};
  const std::vector<BilinearTap>& taps = columns.taps;
  for (const BilinearTap& tap : taps) {
    const auto weight = static_cast<std::uint32_t>(tap.weight);
    columns.weightPairs.push_back(weight | weight << 16);
  }
  // Only whole blocks of eight are built; the last taps.size() % 8 taps belong to none.
  columns.blocks.resize(taps.size() / kBlock);
  for (std::size_t b = 0; b < columns.blocks.size(); ++b) {
    BilinearBlock& block = columns.blocks[b];
    const auto [low, high] = std::minmax_element(
        taps.begin() + static_cast<std::ptrdiff_t>(b * kBlock),
        taps.begin() + static_cast<std::ptrdiff_t>((b + 1) * kBlock),
        [](const BilinearTap& one, const BilinearTap& other) { return one.index < other.index; });
    // The two runs of eight end at first + 8, inside the row.
    const int first = std::min(low->index, sourceSize - kBlock - 1);
    block.packed = first >= 0 && high->index - first < kBlock;
    block.first = block.packed ? first : 0;
    for (int i = 0; i < kBlock; ++i) block.offsets[i] = taps[b * kBlock + i].index - block.first;
  }
  return columns;
}

BilinearRows BilinearRowsFor(SimdLevel level) {
#ifdef VELLORA_X86
  if (level == SimdLevel::Avx2) return BilinearRowsAvx2();
  if (level == SimdLevel::Sse2) return BilinearRowsSse2();
#endif
  static_cast<void>(level);
  return {HorizontalPlain, VerticalPlain};
}

}  // namespace vellora
