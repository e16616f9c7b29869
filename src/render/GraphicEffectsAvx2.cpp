/*
 * The AVX2 kernels of the simple effects: the templates of GraphicEffectsVector.h run eight pixels
 * a register, hand leftover pixels to the SSE2 kernels, and sit in one table with AdjustHslAvx2.
 */
#include <cstdint>

#include "render/GraphicEffectsKernels.h"

#ifdef VELLORA_X86
#include "render/VectorWidth.h"

namespace vellora {
namespace {

struct EffectsAvx2 : Avx2Width {
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints Reverse(Ints pixels) {
    // The permute crosses the two 128-bit halves, so indices 7 down to 0 reverse all eight pixels.
    return _mm256_permutevar8x32_epi32(pixels, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
  }
  // One byte shuffle copies the luma, one blend takes alpha.
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints SpreadLuma(Ints luma, Ints pixel) {
    // The byte shuffle stays within each 128-bit half, so the upper half's indices count from 0
    // again; -1 zeroes the alpha byte.
    const Ints spread = _mm256_shuffle_epi8(
        luma, _mm256_setr_epi8(0, 0, 0, -1, 4, 4, 4, -1, 8, 8, 8, -1, 12, 12, 12, -1, 0, 0, 0, -1,
                               4, 4, 4, -1, 8, 8, 8, -1, 12, 12, 12, -1));
    return _mm256_blendv_epi8(spread, pixel, _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
  }
  static constexpr const EffectKernels& kBelow = kEffectKernelsSse2;
};

}  // namespace
}  // namespace vellora

#define VELLORA_WIDTH_TARGET VELLORA_TARGET_AVX2
#include "render/GraphicEffectsVector.h"

namespace vellora {

const EffectKernels kEffectKernelsAvx2 = {
    SwapRows<EffectsAvx2>, ReverseRow<EffectsAvx2>,      Invert<EffectsAvx2>,
    Gray<EffectsAvx2>,     InvertLightness<EffectsAvx2>, MixTwoColours<EffectsAvx2>,
    AdjustHslAvx2};

}  // namespace vellora
#endif
