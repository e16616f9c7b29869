/*
 * Builds the AVX2 colour-vision kernels by instantiating the shared vector templates with
 * VisionAvx2. These traits supply the gather, clamp, uniform-register test and first-lane read
 * with AVX2 instructions. The pixels left over go to SSE2 and then to the plain code.
 */
#include <cstdint>

#include "render/ColourVisionKernels.h"

#ifdef VELLORA_X86
#include "render/VectorWidth.h"

namespace vellora {
namespace {

struct VisionAvx2 : Avx2Width {
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints Gather(const std::int32_t* table,
                                                              Ints indices) {
    return _mm256_i32gather_epi32(table, indices, sizeof(std::int32_t));
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints ClampToLinear(Ints linear) {
    return _mm256_min_epi32(_mm256_max_epi32(linear, _mm256_setzero_si256()),
                            _mm256_set1_epi32(kLinearMax));
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE bool SameAsFirst(Ints lanes) {
    const Ints first = _mm256_broadcastd_epi32(_mm256_castsi256_si128(lanes));
    // A full 32-byte movemask has every bit set, which reads as -1 in an int.
    return _mm256_movemask_epi8(_mm256_cmpeq_epi32(lanes, first)) == -1;
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE std::uint32_t First(Ints lanes) {
    return static_cast<std::uint32_t>(_mm256_cvtsi256_si32(lanes));
  }
  static constexpr const VisionKernels& kBelow = kVisionKernelsSse2;
};

}  // namespace
}  // namespace vellora

// Defined before the include, so every template in ColourVisionVector.h is compiled for the AVX2
// target.
#define VELLORA_WIDTH_TARGET VELLORA_TARGET_AVX2
#include "render/ColourVisionVector.h"

namespace vellora {

const VisionKernels kVisionKernelsAvx2 = {SimulateVision<VisionAvx2>, CorrectVision<VisionAvx2>};

}  // namespace vellora
#endif
