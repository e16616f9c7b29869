#include "render/ResamplerKernelRows.h"

#ifdef VELLORA_X86

#define VELLORA_WIDTH_TARGET
#include <cstddef>

#include "render/ResamplerKernelVector.h"

namespace vellora {
namespace {

// SSE2 multiplies 32-bit lanes only in pairs, the even lanes and the odd ones, into 64 bits; the
// low 32 bits of each product are the exact 32-bit product, whatever the signs. The sums of four
// lanes are kept as their even and their odd lanes, each in the low half of a 64-bit lane.
struct EvenOdd {
  __m128i even;
  __m128i odd;
};

struct KernelSse2 : Sse2Width {
  // Four pixels at a time: each pixel interleaved byte by byte with the pixel after it, then
  // widened to 16 bits.
  static void PairPixels(const std::uint32_t* pixels, int width, std::int16_t* pairs) {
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

  template <typename PairCount>
  static void FilterPixels(const std::int16_t* pairs, const PairedTaps& taps, PairCount count,
                           std::int32_t* sums) {
    const int width = static_cast<int>(taps.first.size());
    for (int x = 0; x < width; ++x) FilterPixel(pairs, taps, count, x, sums);
  }

  using Sums = EvenOdd;

  static VELLORA_FORCE_INLINE Sums Split(Ints lanes) { return {lanes, _mm_srli_epi64(lanes, 32)}; }

  static VELLORA_FORCE_INLINE Sums AddProduct(Sums sum, const std::int32_t* row, Ints weight) {
    const __m128i lanes = Load(row);
    return {_mm_add_epi32(sum.even, _mm_mul_epu32(lanes, weight)),
            _mm_add_epi32(sum.odd, _mm_mul_epu32(_mm_srli_epi64(lanes, 32), weight))};
  }

  static VELLORA_FORCE_INLINE Ints Join(Sums sum) {
    const __m128i lowHalves = _mm_set_epi32(0, -1, 0, -1);
    return _mm_or_si128(_mm_and_si128(sum.even, lowHalves), _mm_slli_epi64(sum.odd, 32));
  }

  static VELLORA_FORCE_INLINE Ints InOrder(Ints pixels) { return pixels; }
};

}  // namespace

const KernelRowSteps kKernelRowsSse2 = {.pairPixels = KernelSse2::PairPixels,
                                        .filterRow = FilterRow<KernelSse2>,
                                        .blendRows = BlendRows<KernelSse2>};

}  // namespace vellora

#endif
