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
