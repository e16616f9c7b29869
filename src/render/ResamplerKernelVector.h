#pragma once

// The row steps of kernel resampling that are the same at either vector width. Included by the
// file of each width after it defines VELLORA_WIDTH_TARGET (see VectorWidth.h).

#ifndef VELLORA_WIDTH_TARGET
#error "VELLORA_WIDTH_TARGET is the target of the width that includes this file"
#endif

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "render/ResamplerKernelRows.h"
#include "render/VectorWidth.h"

namespace vellora {
namespace {

// Width is a VectorWidth with
// - FilterPixels(pairs, taps, count, sums): the horizontal pass of a row with count pairs a
//   destination pixel;
// - Sums, the sums of a register's lanes as the width keeps them while it multiplies, made by
//   Split from a register and turned back into one by Join;
// - AddProduct(sums, row, weight): the sums plus the products of a register of the row's sums
//   and the weight in every lane;
// - InOrder: the pixels of a register in their order after the packs.

// One destination pixel's pairs through pmaddwd: two 16-bit products added into each channel's
// exact 32-bit sum. The loop over the pairs is unrolled, as the compiler does not do by itself
// once this is inlined into the loop over the pixels.
template <typename PairCount>
VELLORA_WIDTH_TARGET VELLORA_FORCE_INLINE void FilterPixel(const std::int16_t* pairs,
                                                           const PairedTaps& taps, PairCount count,
                                                           int x, std::int32_t* sums) {
  const int pairCount = count;
  const std::int16_t* pair = pairs + 8 * static_cast<std::size_t>(taps.first[x]);
  const std::int32_t* weights = taps.weights.data() + PairedWeightsAt(x, 0, pairCount);
  __m128i sum = Sse2Width::Zero();
#pragma GCC unroll 4
  for (int p = 0; p < pairCount; ++p) {
    sum = Sse2Width::Add32(sum, Sse2Width::MultiplyAdd16(Sse2Width::Load(pair + 16 * p),
                                                         Sse2Width::Load(weights + 8 * p)));
  }
  Sse2Width::Store(sums + 4 * static_cast<std::size_t>(x), sum);
}

template <int kPairs>
using Pairs = std::integral_constant<int, kPairs>;

// The pair count is a constant for the common enlargements, so that the compiler unrolls their
// loops.
template <typename Width>
VELLORA_WIDTH_TARGET void FilterRow(const std::int16_t* pairs, const PairedTaps& taps,
                                    std::int32_t* sums) {
  switch (taps.pairs) {
    case 1:
      return Width::FilterPixels(pairs, taps, Pairs<1>{}, sums);
    case 2:
      return Width::FilterPixels(pairs, taps, Pairs<2>{}, sums);
    case 3:
      return Width::FilterPixels(pairs, taps, Pairs<3>{}, sums);
    default:
      return Width::FilterPixels(pairs, taps, taps.pairs, sums);
  }
}

// Four registers of sums to a register of pixels: the floor of sum / 65536, clamped to 0..255
// by the saturating packs.
template <typename Width>
VELLORA_WIDTH_TARGET typename Width::Ints Settle(typename Width::Ints sums0,
                                                 typename Width::Ints sums1,
                                                 typename Width::Ints sums2,
                                                 typename Width::Ints sums3) {
  const typename Width::Ints low = Width::PackSigned32(Width::ShiftRightSigned32(sums0, 16),
                                                       Width::ShiftRightSigned32(sums1, 16));
  const typename Width::Ints high = Width::PackSigned32(Width::ShiftRightSigned32(sums2, 16),
                                                        Width::ShiftRightSigned32(sums3, 16));
  return Width::InOrder(Width::PackUnsigned16(low, high));
}

// A register of pixels at a time, their sums in four registers, the rows in groups of
// kBlendGroup; the sums of a group go to partial for the next group.
template <typename Width>
VELLORA_WIDTH_TARGET void BlendRows(const std::int32_t* const* rows, const std::int32_t* weights,
                                    int count, int width, std::int32_t* partial,
                                    std::uint32_t* out) {
  using Sums = typename Width::Sums;
  constexpr int kLanes = Width::kLanes;
  const int blocked = width & ~(kLanes - 1);
  const Sums none = Width::Split(Width::Zero());
  for (int group = 0; group < count; group += kBlendGroup) {
    const int end = std::min(count, group + kBlendGroup);
    for (int x = 0; x < blocked; x += kLanes) {
      const std::size_t i = 4 * static_cast<std::size_t>(x);
      Sums sums0 = none;
      Sums sums1 = none;
      Sums sums2 = none;
      Sums sums3 = none;
      if (group != 0) {
        sums0 = Width::Split(Width::Load(partial + i));
        sums1 = Width::Split(Width::Load(partial + i + kLanes));
        sums2 = Width::Split(Width::Load(partial + i + 2 * kLanes));
        sums3 = Width::Split(Width::Load(partial + i + 3 * kLanes));
      }
      for (int k = group; k < end; ++k) {
        const typename Width::Ints weight = Width::Set32(weights[k]);
        const std::int32_t* row = rows[k] + i;
        sums0 = Width::AddProduct(sums0, row, weight);
        sums1 = Width::AddProduct(sums1, row + kLanes, weight);
        sums2 = Width::AddProduct(sums2, row + 2 * kLanes, weight);
        sums3 = Width::AddProduct(sums3, row + 3 * kLanes, weight);
      }
      if (end == count) {
        Width::Store(out + x, Settle<Width>(Width::Join(sums0), Width::Join(sums1),
                                            Width::Join(sums2), Width::Join(sums3)));
      } else {
        Width::Store(partial + i, Width::Join(sums0));
        Width::Store(partial + i + kLanes, Width::Join(sums1));
        Width::Store(partial + i + 2 * kLanes, Width::Join(sums2));
        Width::Store(partial + i + 3 * kLanes, Width::Join(sums3));
      }
    }
  }
  BlendTail(rows, weights, count, blocked, width, out);
}

}  // namespace
}  // namespace vellora
