#include <cstddef>
#include <cstdint>

#include "render/GraphicEffectsKernels.h"

#ifdef VELLORA_X86
#include <emmintrin.h>

namespace vellora {
namespace {

__m128i Load(const std::uint32_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
void Store(std::uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

void SwapRowsSse2(std::uint32_t* a, std::uint32_t* b, std::size_t width) {
  std::size_t x = 0;
  for (; x + 4 <= width; x += 4) {
    const __m128i upper = Load(a + x);
    Store(a + x, Load(b + x));
    Store(b + x, upper);
  }
  kEffectKernelsPlain.SwapRows(a + x, b + x, width - x);
}

// Four pixels from each end swap places reversed, until fewer than eight are left between;
// their reversal finishes the row.
void ReverseRowSse2(std::uint32_t* row, std::size_t width) {
  std::uint32_t* left = row;
  std::uint32_t* right = row + width;
  while (right - left >= 8) {
    right -= 4;
    const __m128i front = Load(left);
    Store(left, _mm_shuffle_epi32(Load(right), _MM_SHUFFLE(0, 1, 2, 3)));
    Store(right, _mm_shuffle_epi32(front, _MM_SHUFFLE(0, 1, 2, 3)));
    left += 4;
  }
  kEffectKernelsPlain.ReverseRow(left, static_cast<std::size_t>(right - left));
}

void InvertSse2(std::uint32_t* pixels, std::size_t count) {
  const __m128i colourBits = _mm_set1_epi32(0x00FFFFFF);
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) Store(pixels + i, _mm_xor_si128(Load(pixels + i), colourBits));
  kEffectKernelsPlain.Invert(pixels + i, count - i);
}

// Blue and red sit in the low halves of the two 16-bit lanes of a pixel, green and alpha after
// a shift by 8: one multiply-add each gives 21 B + 61 R and 174 G + 0 A, at most 65280 in
// total. The gray is then copied into the three colour bytes.
void GraySse2(std::uint32_t* pixels, std::size_t count) {
  const __m128i lowBytes = _mm_set1_epi32(0x00FF00FF);
  const __m128i blueRedWeights = _mm_set1_epi32(61 << 16 | 21);
  const __m128i greenWeight = _mm_set1_epi32(174);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i pixel = Load(pixels + i);
    const __m128i blueRed = _mm_and_si128(pixel, lowBytes);
    const __m128i greenAlpha = _mm_and_si128(_mm_srli_epi32(pixel, 8), lowBytes);
    const __m128i sum = _mm_add_epi32(_mm_madd_epi16(blueRed, blueRedWeights),
                                      _mm_madd_epi16(greenAlpha, greenWeight));
    const __m128i gray = _mm_srli_epi32(sum, 8);
    const __m128i grays =
        _mm_or_si128(_mm_or_si128(gray, _mm_slli_epi32(gray, 8)), _mm_slli_epi32(gray, 16));
    Store(pixels + i, _mm_or_si128(_mm_and_si128(pixel, alpha), grays));
  }
  kEffectKernelsPlain.Gray(pixels + i, count - i);
}

}  // namespace

const EffectKernels kEffectKernelsSse2 = {SwapRowsSse2, ReverseRowSse2, InvertSse2, GraySse2,
                                          AdjustHslSse2};

}  // namespace vellora
#endif
