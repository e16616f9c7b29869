#include "render/ResamplerKernelRows.h"

#ifdef VELLORA_X86

#include <emmintrin.h>

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace vellora {
namespace {

__m128i Load(const void* at) { return _mm_loadu_si128(static_cast<const __m128i*>(at)); }
void Store(void* at, __m128i value) { _mm_storeu_si128(static_cast<__m128i*>(at), value); }

// Four pixels at a time: each pixel interleaved byte by byte with the pixel after it, then
// widened to 16 bits.
void PairPixels(const std::uint32_t* pixels, int width, std::int16_t* pairs) {
  const __m128i zero = _mm_setzero_si128();
  int j = 0;
  for (; j + 5 <= width; j += 4) {
    const __m128i here = Load(pixels + j);
    const __m128i next = Load(pixels + j + 1);
    const __m128i low = _mm_unpacklo_epi8(here, next);
    const __m128i high = _mm_unpackhi_epi8(here, next);
    std::int16_t* pair = pairs + 8 * static_cast<std::size_t>(j);
    Store(pair, _mm_unpacklo_epi8(low, zero));
    Store(pair + 8, _mm_unpackhi_epi8(low, zero));
    Store(pair + 16, _mm_unpacklo_epi8(high, zero));
    Store(pair + 24, _mm_unpackhi_epi8(high, zero));
  }
  PairTail(pixels, j, width, pairs);
}

// Each destination pixel's pairs through pmaddwd: two 16-bit products added into each channel's
// exact 32-bit sum. The pair count is a constant for the common enlargements, so that the
// compiler unrolls their loops.
template <typename PairCount>
void FilterPixels(const std::int16_t* pairs, const PairedTaps& taps, PairCount count,
                  std::int32_t* sums) {
  const int width = static_cast<int>(taps.first.size());
  const int pairCount = count;
  for (int x = 0; x < width; ++x) {
    const std::int16_t* pair = pairs + 8 * static_cast<std::size_t>(taps.first[x]);
    const std::int32_t* weights = taps.weights.data() + PairedWeightsAt(x, 0, pairCount);
    __m128i sum = _mm_setzero_si128();
    for (int p = 0; p < pairCount; ++p) {
      sum = _mm_add_epi32(sum, _mm_madd_epi16(Load(pair + 16 * p), Load(weights + 8 * p)));
    }
    Store(sums + 4 * static_cast<std::size_t>(x), sum);
  }
}

template <int kPairs>
using Pairs = std::integral_constant<int, kPairs>;

void FilterRow(const std::int16_t* pairs, const PairedTaps& taps, std::int32_t* sums) {
  switch (taps.pairs) {
    case 1:
      return FilterPixels(pairs, taps, Pairs<1>{}, sums);
    case 2:
      return FilterPixels(pairs, taps, Pairs<2>{}, sums);
    case 3:
      return FilterPixels(pairs, taps, Pairs<3>{}, sums);
    default:
      return FilterPixels(pairs, taps, taps.pairs, sums);
  }
}

// SSE2 multiplies 32-bit lanes only in pairs, the even lanes and the odd ones, into 64 bits; the
// low 32 bits of each product are the exact 32-bit product, whatever the signs. A sum of four
// lanes is kept as its even and its odd lanes, each in the low half of a 64-bit lane.
struct EvenOdd {
  __m128i even;
  __m128i odd;
};

EvenOdd Split(__m128i lanes) { return {lanes, _mm_srli_epi64(lanes, 32)}; }

EvenOdd AddProduct(EvenOdd sum, const std::int32_t* row, __m128i weight) {
  const __m128i lanes = Load(row);
  return {_mm_add_epi32(sum.even, _mm_mul_epu32(lanes, weight)),
          _mm_add_epi32(sum.odd, _mm_mul_epu32(_mm_srli_epi64(lanes, 32), weight))};
}

__m128i Join(EvenOdd sum) {
  const __m128i lowHalves = _mm_set_epi32(0, -1, 0, -1);
  return _mm_or_si128(_mm_and_si128(sum.even, lowHalves), _mm_slli_epi64(sum.odd, 32));
}

// Four pixels' sums to four pixels: the floor of sum / 65536, clamped to 0..255 by the saturating
// packs.
__m128i Settle(__m128i sums0, __m128i sums1, __m128i sums2, __m128i sums3) {
  const __m128i low = _mm_packs_epi32(_mm_srai_epi32(sums0, 16), _mm_srai_epi32(sums1, 16));
  const __m128i high = _mm_packs_epi32(_mm_srai_epi32(sums2, 16), _mm_srai_epi32(sums3, 16));
  return _mm_packus_epi16(low, high);
}

// Four pixels at a time, the rows in groups of kBlendGroup; the sums of a group go to partial for
// the next group.
void BlendRows(const std::int32_t* const* rows, const std::int32_t* weights, int count, int width,
               std::int32_t* partial, std::uint32_t* out) {
  const int blocked = width & ~3;
  const EvenOdd none{_mm_setzero_si128(), _mm_setzero_si128()};
  for (int group = 0; group < count; group += kBlendGroup) {
    const int end = std::min(count, group + kBlendGroup);
    for (int x = 0; x < blocked; x += 4) {
      const std::size_t i = 4 * static_cast<std::size_t>(x);
      EvenOdd sums0 = none;
      EvenOdd sums1 = none;
      EvenOdd sums2 = none;
      EvenOdd sums3 = none;
      if (group != 0) {
        sums0 = Split(Load(partial + i));
        sums1 = Split(Load(partial + i + 4));
        sums2 = Split(Load(partial + i + 8));
        sums3 = Split(Load(partial + i + 12));
      }
      for (int k = group; k < end; ++k) {
        const __m128i weight = _mm_set1_epi32(weights[k]);
        const std::int32_t* row = rows[k] + i;
        sums0 = AddProduct(sums0, row, weight);
        sums1 = AddProduct(sums1, row + 4, weight);
        sums2 = AddProduct(sums2, row + 8, weight);
        sums3 = AddProduct(sums3, row + 12, weight);
      }
      if (end == count) {
        Store(out + x, Settle(Join(sums0), Join(sums1), Join(sums2), Join(sums3)));
      } else {
        Store(partial + i, Join(sums0));
        Store(partial + i + 4, Join(sums1));
        Store(partial + i + 8, Join(sums2));
        Store(partial + i + 12, Join(sums3));
      }
    }
  }
  BlendTail(rows, weights, count, blocked, width, out);
}

}  // namespace

const KernelRowSteps kKernelRowsSse2 = {
    .pairPixels = PairPixels, .filterRow = FilterRow, .blendRows = BlendRows};

}  // namespace vellora

#endif
