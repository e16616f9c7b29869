#include <cstdint>

#include "render/ColourVisionKernels.h"

#ifdef VELLORA_X86
#include "render/VectorWidth.h"

namespace vellora {
namespace {

// SSE2 has no gathers, no 32-bit minimum or maximum and no broadcast: the lookups are plain
// loads at the indices stored, and the clamping is built from comparisons.
struct VisionSse2 : Sse2Width {
  static VELLORA_FORCE_INLINE Ints Gather(const std::int32_t* table, Ints indices) {
    std::int32_t at[kLanes];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), indices);
    return _mm_setr_epi32(table[at[0]], table[at[1]], table[at[2]], table[at[3]]);
  }
  // Negatives masked to 0, then values above 65535 filled with ones and cut to 16 bits.
  static VELLORA_FORCE_INLINE Ints ClampToLinear(Ints linear) {
    const Ints positive = _mm_andnot_si128(_mm_srai_epi32(linear, 31), linear);
    const Ints above = _mm_cmpgt_epi32(positive, _mm_set1_epi32(kLinearMax));
    return _mm_and_si128(_mm_or_si128(positive, above), _mm_set1_epi32(kLinearMax));
  }
  static VELLORA_FORCE_INLINE bool SameAsFirst(Ints lanes) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(lanes, _mm_shuffle_epi32(lanes, 0))) == 0xFFFF;
  }
  static VELLORA_FORCE_INLINE std::uint32_t First(Ints lanes) {
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(lanes));
  }
  static constexpr const VisionKernels& kBelow = kVisionKernelsPlain;
};

}  // namespace
}  // namespace vellora

#define VELLORA_WIDTH_TARGET
#include "render/ColourVisionVector.h"

namespace vellora {

const VisionKernels kVisionKernelsSse2 = {SimulateVision<VisionSse2>, CorrectVision<VisionSse2>};

}  // namespace vellora
#endif
