#include <cstddef>
#include <cstdint>

#include "render/GraphicEffectsKernels.h"

#ifdef VELLORA_X86
#include <immintrin.h>

namespace vellora {
namespace {

VELLORA_TARGET_AVX2 __m256i Load(const std::uint32_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
VELLORA_TARGET_AVX2 void Store(std::uint32_t* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

VELLORA_TARGET_AVX2 void SwapRowsAvx2(std::uint32_t* a, std::uint32_t* b, std::size_t width) {
  std::size_t x = 0;
  for (; x + 8 <= width; x += 8) {
    const __m256i upper = Load(a + x);
    Store(a + x, Load(b + x));
    Store(b + x, upper);
  }
  kEffectKernelsSse2.SwapRows(a + x, b + x, width - x);
}

// Eight pixels from each end swap places reversed, until fewer than sixteen are left between;
// the SSE2 code reverses those.
VELLORA_TARGET_AVX2 void ReverseRowAvx2(std::uint32_t* row, std::size_t width) {
  const __m256i backwards = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
  std::uint32_t* left = row;
  std::uint32_t* right = row + width;
  while (right - left >= 16) {
    right -= 8;
    const __m256i front = Load(left);
    Store(left, _mm256_permutevar8x32_epi32(Load(right), backwards));
    Store(right, _mm256_permutevar8x32_epi32(front, backwards));
    left += 8;
  }
  kEffectKernelsSse2.ReverseRow(left, static_cast<std::size_t>(right - left));
}

VELLORA_TARGET_AVX2 void InvertAvx2(std::uint32_t* pixels, std::size_t count) {
  const __m256i colourBits = _mm256_set1_epi32(0x00FFFFFF);
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) Store(pixels + i, _mm256_xor_si256(Load(pixels + i), colourBits));
  kEffectKernelsSse2.Invert(pixels + i, count - i);
}

// As GraySse2, eight pixels at a time.
VELLORA_TARGET_AVX2 void GrayAvx2(std::uint32_t* pixels, std::size_t count) {
  const __m256i lowBytes = _mm256_set1_epi32(0x00FF00FF);
  const __m256i blueRedWeights = _mm256_set1_epi32(61 << 16 | 21);
  const __m256i greenWeight = _mm256_set1_epi32(174);
  const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i pixel = Load(pixels + i);
    const __m256i blueRed = _mm256_and_si256(pixel, lowBytes);
    const __m256i greenAlpha = _mm256_and_si256(_mm256_srli_epi32(pixel, 8), lowBytes);
    const __m256i sum = _mm256_add_epi32(_mm256_madd_epi16(blueRed, blueRedWeights),
                                         _mm256_madd_epi16(greenAlpha, greenWeight));
    const __m256i gray = _mm256_srli_epi32(sum, 8);
    const __m256i grays = _mm256_or_si256(_mm256_or_si256(gray, _mm256_slli_epi32(gray, 8)),
                                          _mm256_slli_epi32(gray, 16));
    Store(pixels + i, _mm256_or_si256(_mm256_and_si256(pixel, alpha), grays));
  }
  kEffectKernelsSse2.Gray(pixels + i, count - i);
}

}  // namespace

const EffectKernels kEffectKernelsAvx2 = {SwapRowsAvx2, ReverseRowAvx2, InvertAvx2, GrayAvx2,
                                          AdjustHslAvx2};

}  // namespace vellora
#endif
