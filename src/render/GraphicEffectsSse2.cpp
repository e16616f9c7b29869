#include <cstdint>

#include "render/GraphicEffectsKernels.h"

#ifdef VELLORA_X86
#include "render/VectorWidth.h"

namespace vellora {
namespace {

struct EffectsSse2 : Sse2Width {
  static VELLORA_FORCE_INLINE Ints Reverse(Ints pixels) {
    return _mm_shuffle_epi32(pixels, _MM_SHUFFLE(0, 1, 2, 3));
  }
  // The luma times 0x0101 in the low 16-bit lane, the luma again in the third byte.
  static VELLORA_FORCE_INLINE Ints SpreadLuma(Ints luma, Ints pixel) {
    const Ints pair = _mm_mullo_epi16(luma, _mm_set1_epi32(0x0101));
    return _mm_or_si128(_mm_or_si128(pair, _mm_slli_epi32(luma, 16)),
                        _mm_and_si128(pixel, _mm_set1_epi32(static_cast<int>(0xFF000000u))));
  }
  static constexpr const EffectKernels& kBelow = kEffectKernelsPlain;
};

}  // namespace
}  // namespace vellora

#define VELLORA_WIDTH_TARGET
#include "render/GraphicEffectsVector.h"

namespace vellora {

const EffectKernels kEffectKernelsSse2 = {
    SwapRows<EffectsSse2>, ReverseRow<EffectsSse2>,      Invert<EffectsSse2>,
    Gray<EffectsSse2>,     InvertLightness<EffectsSse2>, MixTwoColours<EffectsSse2>,
    AdjustHslSse2};

}  // namespace vellora
#endif
