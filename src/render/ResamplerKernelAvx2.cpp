#include "render/ResamplerKernelRows.h"

#ifdef VELLORA_X86

#include <immintrin.h>

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace vellora {
namespace {

VELLORA_TARGET_AVX2 __m128i Load128(const void* at) {
  return _mm_loadu_si128(static_cast<const __m128i*>(at));
}

VELLORA_TARGET_AVX2 __m256i Load(const void* at) {
  return _mm256_loadu_si256(static_cast<const __m256i*>(at));
}

VELLORA_TARGET_AVX2 void Store(void* at, __m256i value) {
  _mm256_storeu_si256(static_cast<__m256i*>(at), value);
}

// Eight pixels at a time: each pixel interleaved byte by byte with the pixel after it, then
// widened to 16 bits, two pairs to a register.
VELLORA_TARGET_AVX2 void PairPixels(const std::uint32_t* pixels, int width, std::int16_t* pairs) {
  int j = 0;
  for (; j + 9 <= width; j += 8) {
    const __m256i here = Load(pixels + j);
    const __m256i next = Load(pixels + j + 1);
    const __m256i low = _mm256_unpacklo_epi8(here, next);   // pairs j, j+1 | j+4, j+5
    const __m256i high = _mm256_unpackhi_epi8(here, next);  // pairs j+2, j+3 | j+6, j+7
    std::int16_t* pair = pairs + 8 * static_cast<std::size_t>(j);
    Store(pair, _mm256_cvtepu8_epi16(_mm256_castsi256_si128(low)));
    Store(pair + 16, _mm256_cvtepu8_epi16(_mm256_castsi256_si128(high)));
    Store(pair + 32, _mm256_cvtepu8_epi16(_mm256_extracti128_si256(low, 1)));
    Store(pair + 48, _mm256_cvtepu8_epi16(_mm256_extracti128_si256(high, 1)));
  }
  PairTail(pixels, j, width, pairs);
}

// Two destination pixels at a time, one in each half of a register, their pairs through
// pmaddwd: two 16-bit products added into each channel's exact 32-bit sum. The pair count is a
// constant for the common enlargements, so that the compiler unrolls their loops.
template <typename PairCount>
VELLORA_TARGET_AVX2 void FilterPixels(const std::int16_t* pairs, const PairedTaps& taps,
                                      PairCount count, std::int32_t* sums) {
  const int width = static_cast<int>(taps.first.size());
  const int pairCount = count;
  int x = 0;
  for (; x + 2 <= width; x += 2) {
    const std::int16_t* left = pairs + 8 * static_cast<std::size_t>(taps.first[x]);
    const std::int16_t* right = pairs + 8 * static_cast<std::size_t>(taps.first[x + 1]);
    const std::int32_t* weights = taps.weights.data() + PairedWeightsAt(x, 0, pairCount);
    __m256i sum = _mm256_setzero_si256();
    for (int p = 0; p < pairCount; ++p) {
      const __m256i both = _mm256_inserti128_si256(_mm256_castsi128_si256(Load128(left + 16 * p)),
                                                   Load128(right + 16 * p), 1);
      sum = _mm256_add_epi32(sum, _mm256_madd_epi16(both, Load(weights + 8 * p)));
    }
    Store(sums + 4 * static_cast<std::size_t>(x), sum);
  }
  if (x < width) {
    const std::int16_t* pair = pairs + 8 * static_cast<std::size_t>(taps.first[x]);
    const std::int32_t* weights = taps.weights.data() + PairedWeightsAt(x, 0, pairCount);
    __m128i sum = _mm_setzero_si128();
    for (int p = 0; p < pairCount; ++p) {
      sum = _mm_add_epi32(sum, _mm_madd_epi16(Load128(pair + 16 * p), Load128(weights + 8 * p)));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + 4 * static_cast<std::size_t>(x)), sum);
  }
}

template <int kPairs>
using Pairs = std::integral_constant<int, kPairs>;

VELLORA_TARGET_AVX2 void FilterRow(const std::int16_t* pairs, const PairedTaps& taps,
                                   std::int32_t* sums) {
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

// Eight pixels' sums, two a register, to eight pixels: the floor of sum / 65536, clamped to
// 0..255 by the saturating packs, which work within each half; the last step puts the pixels
// back in order.
VELLORA_TARGET_AVX2 __m256i Settle(__m256i sums01, __m256i sums23, __m256i sums45, __m256i sums67) {
  const __m256i low =
      _mm256_packs_epi32(_mm256_srai_epi32(sums01, 16), _mm256_srai_epi32(sums23, 16));
  const __m256i high =
      _mm256_packs_epi32(_mm256_srai_epi32(sums45, 16), _mm256_srai_epi32(sums67, 16));
  // Pixels 0, 2, 4, 6 | 1, 3, 5, 7.
  const __m256i mixed = _mm256_packus_epi16(low, high);
  return _mm256_permutevar8x32_epi32(mixed, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}

VELLORA_TARGET_AVX2 __m256i AddProduct(__m256i sum, const std::int32_t* row, __m256i weight) {
  return _mm256_add_epi32(sum, _mm256_mullo_epi32(Load(row), weight));
}

// Eight pixels at a time, the rows in groups of kBlendGroup; the sums of a group go to partial for
// the next group. The sums of the eight pixels stay in four registers.
VELLORA_TARGET_AVX2 void BlendRows(const std::int32_t* const* rows, const std::int32_t* weights,
                                   int count, int width, std::int32_t* partial,
                                   std::uint32_t* out) {
  const int blocked = width & ~7;
  for (int group = 0; group < count; group += kBlendGroup) {
    const int end = std::min(count, group + kBlendGroup);
    for (int x = 0; x < blocked; x += 8) {
      const std::size_t i = 4 * static_cast<std::size_t>(x);
      __m256i sums01 = _mm256_setzero_si256();
      __m256i sums23 = _mm256_setzero_si256();
      __m256i sums45 = _mm256_setzero_si256();
      __m256i sums67 = _mm256_setzero_si256();
      if (group != 0) {
        sums01 = Load(partial + i);
        sums23 = Load(partial + i + 8);
        sums45 = Load(partial + i + 16);
        sums67 = Load(partial + i + 24);
      }
      for (int k = group; k < end; ++k) {
        const __m256i weight = _mm256_set1_epi32(weights[k]);
        const std::int32_t* row = rows[k] + i;
        sums01 = AddProduct(sums01, row, weight);
        sums23 = AddProduct(sums23, row + 8, weight);
        sums45 = AddProduct(sums45, row + 16, weight);
        sums67 = AddProduct(sums67, row + 24, weight);
      }
      if (end == count) {
        Store(out + x, Settle(sums01, sums23, sums45, sums67));
      } else {
        Store(partial + i, sums01);
        Store(partial + i + 8, sums23);
        Store(partial + i + 16, sums45);
        Store(partial + i + 24, sums67);
      }
    }
  }
  BlendTail(rows, weights, count, blocked, width, out);
}

}  // namespace

const KernelRowSteps kKernelRowsAvx2 = {
    .pairPixels = PairPixels, .filterRow = FilterRow, .blendRows = BlendRows};

}  // namespace vellora

#endif
