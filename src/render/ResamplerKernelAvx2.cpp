#include "render/ResamplerKernelRows.h"

#ifdef VELLORA_X86

#define VELLORA_WIDTH_TARGET VELLORA_TARGET_AVX2
#include <cstddef>

#include "render/ResamplerKernelVector.h"

namespace vellora {
namespace {

struct KernelAvx2 : Avx2Width {
  // Eight pixels at a time: each pixel interleaved byte by byte with the pixel after it, then
  // widened to 16 bits, two pairs to a register.
  VELLORA_TARGET_AVX2 static void PairPixels(const std::uint32_t* pixels, int width,
                                             std::int16_t* pairs) {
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

  // Two destination pixels at a time, one in each half of a register.
  template <typename PairCount>
  VELLORA_TARGET_AVX2 static void FilterPixels(const std::int16_t* pairs, const PairedTaps& taps,
                                               PairCount count, std::int32_t* sums) {
    const int width = static_cast<int>(taps.first.size());
    const int pairCount = count;
    int x = 0;
    for (; x + 2 <= width; x += 2) {
      const std::int16_t* left = pairs + 8 * static_cast<std::size_t>(taps.first[x]);
      const std::int16_t* right = pairs + 8 * static_cast<std::size_t>(taps.first[x + 1]);
      const std::int32_t* weights = taps.weights.data() + PairedWeightsAt(x, 0, pairCount);
      __m256i sum = Zero();
      for (int p = 0; p < pairCount; ++p) {
        const __m256i both =
            _mm256_inserti128_si256(_mm256_castsi128_si256(Sse2Width::Load(left + 16 * p)),
                                    Sse2Width::Load(right + 16 * p), 1);
        sum = Add32(sum, MultiplyAdd16(both, Load(weights + 8 * p)));
      }
      Store(sums + 4 * static_cast<std::size_t>(x), sum);
    }
    if (x < width) FilterPixel(pairs, taps, count, x, sums);
  }

  // AVX2 multiplies 32-bit lanes into their low 32 bits.
  using Sums = Ints;

  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Sums Split(Ints lanes) { return lanes; }

  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Sums AddProduct(Sums sum, const std::int32_t* row,
                                                                  Ints weight) {
    return _mm256_add_epi32(sum, _mm256_mullo_epi32(Load(row), weight));
  }

  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints Join(Sums sum) { return sum; }

  // The packs work within each half, which leaves pixels 0, 2, 4, 6 | 1, 3, 5, 7.
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints InOrder(Ints pixels) {
    return _mm256_permutevar8x32_epi32(pixels, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
  }
};

}  // namespace

const KernelRowSteps kKernelRowsAvx2 = {.pairPixels = KernelAvx2::PairPixels,
                                        .filterRow = FilterRow<KernelAvx2>,
                                        .blendRows = BlendRows<KernelAvx2>};

}  // namespace vellora

#endif
